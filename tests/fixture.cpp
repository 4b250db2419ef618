/*
 * Starts a program with pipes for input and output and a temporary file for errors, and collects
 * what it writes. Everything passes through transfer, which type, waits_after and result call in a
 * loop until their own condition holds. A pipe number of -1 means closed, and for the output that
 * is how the end of the program's writing is known. The time limit runs from the construction of a
 * Process and covers its whole life.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds time_limit{30};

// A program that stays silent for this long without ending is taken to be waiting.
constexpr int silence_ms = 150;

void close_pipe(int& pipe) {
    close(std::exchange(pipe, -1));
}

} // namespace

std::string cp850(std::string text) {
    // Written out here so that a wrong byte in console/cp850.hpp cannot pass.
    const std::pair<std::string_view, const char*> letters[] = {
        {"ä", "\x84"}, {"ö", "\x94"}, {"ü", "\x81"}, {"ß", "\xE1"}, {"Ü", "\x9A"}};
    for (const auto& [letter, byte] : letters) {
        for (auto at = text.find(letter); at != std::string::npos; at = text.find(letter, at)) {
            text.replace(at, letter.size(), byte);
        }
    }
    return text;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    // The close-on-exec flag keeps the child from inheriting the original pipe ends. With its own
    // copy of the input's write end it would never see the end of input.
    if (!error_file || pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
        (pid = fork()) < 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    if (pid == 0) {
        // As a shell would start it: in a group of its own, with no signal ignored.
        setpgid(0, 0);
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(fileno(error_file), STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_pipe = in[1];
    output_pipe = out[0];
    // A blocking write of a large input could hang while the program itself waits for its output
    // to be read.
    fcntl(input_pipe, F_SETFL, O_NONBLOCK);
    // Writing to a program that has stopped reading then returns an error instead of ending the
    // test.
    std::signal(SIGPIPE, SIG_IGN);
}

Process::~Process() {
    if (pid > 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(input_pipe);
    close(output_pipe);
    std::fclose(error_file);
}

// Moves what can be moved in either direction, or waits out one spell of silence.
void Process::transfer() {
    if (std::chrono::steady_clock::now() - started > time_limit) {
        throw std::runtime_error("time limit reached; output: " +
                                 testing::PrintToString(output.substr(0, 2000)));
    }
    // poll skips a negative number. An empty pipe is nearly always writable, so without this poll
    // would return at once and no silence could be measured.
    pollfd pipes[] = {{unsent.empty() ? -1 : input_pipe, POLLOUT, 0}, {output_pipe, POLLIN, 0}};
    poll(pipes, std::size(pipes), silence_ms);
    if (pipes[0].revents != 0) {
        const ssize_t count = write(input_pipe, unsent.data(), unsent.size());
        // After a failed write the rest is dropped, or type would never finish.
        unsent.erase(0, count < 0 ? unsent.size() : static_cast<std::size_t>(count));
    }
    if (pipes[1].revents != 0) {
        char buffer[BUFSIZ];
        const ssize_t count = read(output_pipe, buffer, sizeof buffer);
        if (count > 0) {
            output.append(buffer, buffer + count);
        } else {
            close_pipe(output_pipe);
        }
    }
}

void Process::type(const std::string& input) {
    unsent = input;
    while (!unsent.empty()) {
        transfer();
    }
}

void Process::end_input() {
    close_pipe(input_pipe);
}

void Process::press_ctrl_c() const {
    kill(-pid, SIGINT);
}

bool Process::waits_after(const std::string& text) {
    while (output_pipe >= 0 && !output.ends_with(text)) {
        transfer();
    }
    // One more round: new output normally spoils the ending, and silence leaves it in place.
    transfer();
    return output_pipe >= 0 && output.ends_with(text);
}

Result Process::result() {
    while (output_pipe >= 0) {
        transfer();
    }
    int status = 0;
    // Clearing pid keeps the destructor from signalling a process that has already been collected.
    waitpid(std::exchange(pid, 0), &status, 0);

    std::string errors;
    // The child wrote through the same file position, which now stands at the end.
    std::rewind(error_file);
    for (int byte; (byte = std::fgetc(error_file)) != EOF;) {
        errors += static_cast<char>(byte);
    }
    return {output, errors, WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status)};
}

Result run(const std::vector<std::string>& command, const std::string& input) {
    Process process(command);
    process.type(input);
    process.end_input();
    return process.result();
}

void check(const std::string& program, const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        SCOPED_TRACE(program + ": " + row.name);
        const Result result = run({bin + program}, row.input);
        EXPECT_EQ(result.output, cp850(row.output));
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(result.status, row.status);
    }
}
