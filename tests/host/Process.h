// A real child process, with its standard output and error read as one text. It is killed when this goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

/// The words of env(1) that run a command with nothing of the test's environment but its home, its session bus and the
/// variables that begin the command. It opens no sound card, and the sanitizers report no leaks: D-Bus and the window
/// system's libraries leak, and some are unloaded before they could be suppressed by name. `options` are env(1)'s own.
std::vector<std::string> onItsOwn(std::vector<std::string> command, std::vector<std::string> options = {});

class Process {
public:
    /// The words are those of env(1): its options and NAME=value first, then the program and its arguments.
    explicit Process(std::vector<std::string> words);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False if the process ends, or goes on for very long, without having printed the text that many times.
    bool waitForOutput(std::string_view text, std::size_t times = 1);
    /// The exit status, or minus the signal that killed it.
    int waitForExit();
    /// Whether the process has ended by then. What it prints meanwhile is read.
    bool endsWithin(std::chrono::milliseconds time);

    /// The program's own: env(1) becomes the program that it runs.
    pid_t id() const { return id_; }
    void signal(int number) const;
    /// Sends the signal and returns once the process has taken it: one more of the kind, sent while it was still
    /// pending, would have been merged with it.
    void signalTaken(int number) const;
    /// Stops the process and returns once every thread of it stands still; SIGCONT lets it go on.
    void stop();
    /// Writes to the process's standard input.
    void send(std::string_view text) const;
    void closeInput();

    const std::string& output() const { return output_; }
    /// What follows the prefix, on each line that has it.
    std::vector<std::string> lines(std::string_view prefix = "") const;

private:
    bool readMore();
    void record(int status);

    pid_t id_ = 0;
    int socket_ = -1;
    bool hung_ = false;
    std::string output_;
    std::optional<int> status_;
};

} // namespace solitaire
