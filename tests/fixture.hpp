// Runs the built programs from outside, over pipes and under a time limit.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

inline const std::string bin = BUILD_DIR "/bin/";

// Texts that several programs have in common.
inline const std::string yes_or_no = "\nGeben Sie (J)a oder (N)ein ein.\t";
inline const std::string farewell = "\n\nTschüss bis zum nächsten Mal!\n\n";
inline const std::string ended_early = "\n\nDie Eingabe wurde vorzeitig beendet.\n";
inline const std::string real_hint =
    "\nUngültige Eingabe! Erwartet wird eine Zahl (Nachkommastellen mit Punkt).\n";
inline const std::string integer_hint =
    "\nUngültige Eingabe! Erwartet wird eine ganze Zahl von -2147483648 bis 2147483647.\n";

// Replaces ä, ö, ü, ß and Ü by their bytes in code page 850 and leaves all else as it is.
std::string cp850(std::string text);

struct Result {
    std::string output;
    std::string errors;
    int status; // Negative for a death by that signal.
};

// A running program. Its standard input stays open until end_input.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void type(const std::string& input);
    void end_input();
    void press_ctrl_c() const;

    // Whether the output comes to end in this text, and the program then keeps waiting.
    bool waits_after(const std::string& text);

    // Waits for the program to end.
    Result result();

private:
    void transfer();

    pid_t pid;
    int input_pipe;
    int output_pipe;
    std::FILE* error_file = std::tmpfile();
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::string unsent;
    std::string output;
};

Result run(const std::vector<std::string>& command, const std::string& input);

struct Case {
    std::string name;
    std::string input;
    std::string output; // All of it, with umlauts as they are written here.
    int status = 0;
};

void check(const std::string& program, const std::vector<Case>& cases);
