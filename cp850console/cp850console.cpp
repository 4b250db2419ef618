// Stands in for a code page 850 console: runs a program over two pipes and translates between
// UTF-8 outside and code page 850 inside. Echo, line editing and Ctrl-C stay with the terminal.

#include "cp850console/translator.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <err.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The exit statuses that a shell gives in the same cases.
constexpr int cannot_run_status = 127;
constexpr int signal_status_base = 128;

struct Program {
    pid_t pid;
    int input;
    int output;
};

Program start(char* command[]) {
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        err(EXIT_FAILURE, "pipe");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        err(EXIT_FAILURE, "fork");
    }
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execvp(command[0], command);
        err(cannot_run_status, "%s", command[0]);
    }
    close(input[0]);
    close(output[1]);
    return {pid, input[1], output[0]};
}

// Does not wait for a line end, so that a prompt shows at once. Empty means there is no more.
std::string read_some(int from) {
    char buffer[BUFSIZ];
    const ssize_t count = read(from, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, buffer + count) : std::string();
}

bool write_all(int to, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(to, bytes.data(), bytes.size());
        if (count < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

void forward_input(Program program, Translator translator) {
    // A program may end with input left over. That must not kill us before its output is shown.
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);

    std::string typed;
    do {
        typed = read_some(STDIN_FILENO);
    } while (!typed.empty() && write_all(program.input, translator.to_cp850(typed)));
    write_all(program.input, translator.take_pending());
    close(program.input);
}

void forward_output(Program program, const Translator& translator) {
    for (std::string shown; !(shown = read_some(program.output)).empty();) {
        if (!write_all(STDOUT_FILENO, translator.to_utf8(shown))) {
            err(EXIT_FAILURE, "standard output");
        }
    }
}

int wait_for(Program program) {
    int status;
    if (waitpid(program.pid, &status, 0) < 0) {
        err(EXIT_FAILURE, "waitpid");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : signal_status_base + WTERMSIG(status);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        errx(EXIT_FAILURE, "usage: cp850console PROGRAM [ARGUMENT...]");
    }
    const Translator translator;
    const Program program = start(argv + 1);

    // With a thread for each direction, a full pipe in one cannot hold up the other. This one is
    // never joined: it may still be waiting for the keyboard when the program has ended.
    std::thread(forward_input, program, translator).detach();
    forward_output(program, translator);
    return wait_for(program);
}
