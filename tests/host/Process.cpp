/*
 * Runs a child through env(1), joined to the test by one socket pair that serves as its standard
 * input, output and error at once. What the child prints reaches output_ through readMore, which
 * the waiting methods call until their text, the end of the stream or a time limit comes.
 * Whichever of them reaps the child notes its end in status_; from then on no signal goes out and
 * no second wait is made, as the id may by then belong to another process.
 */
#include "host/Process.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace solitaire {
namespace {

// Two minutes, used twice: as the longest silence that one read bears, and as the whole time of
// waitForOutput. That one looks at the clock only between reads, so it may take nearly four.
constexpr int patienceMilliseconds = 120'000;

// Runs in the child after the fork. The copies made by dup2 stay open across exec, while the
// socket itself closes there.
[[noreturn]] void become(const std::vector<char*>& arguments, int socket) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(socket, stream);
    execvp(arguments.front(), arguments.data());
    // Reached only if exec fails; _exit skips the exit handlers and unwritten buffers copied from
    // the test.
    _exit(127);
}

} // namespace

// The order matters: env(1) takes its options first, then the variables, then the program. A
// variable that begins the command comes after those set here and wins, so "HOME=" there replaces
// the copied home.
std::vector<std::string> onItsOwn(std::vector<std::string> command, std::vector<std::string> options) {
    std::vector<std::string> words{"--ignore-environment"};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {"ASAN_OPTIONS=detect_leaks=0", "AUDIODEV=no-such-card"});
    // Without a home of its own, the sound server's client would take the user's from the password file.
    for (const char* name :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "DBUS_SESSION_BUS_ADDRESS"})
        if (const char* value = std::getenv(name))
            words.push_back(std::string(name) + "=" + value);
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

Process::Process(std::vector<std::string> words) {
    words.insert(words.begin(), "env");
    // These point into the words, which must not change from here on.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps children started later from holding these ends open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (id_ = fork()) < 0)
        std::abort();
    if (id_ == 0)
        become(arguments, ends[1]);
    // While the test held this end too, reading would never come to the end of the output.
    close(ends[1]);
    socket_ = ends[0];
}

Process::~Process() {
    if (!status_) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

bool Process::waitForOutput(std::string_view text, std::size_t times) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMilliseconds);
    const auto found = [&] {
        std::size_t count = 0;
        for (auto at = output_.find(text); at != std::string::npos; at = output_.find(text, at + text.size()))
            ++count;
        return count >= times;
    };
    while (!found())
        if (std::chrono::steady_clock::now() > deadline || !readMore())
            return false;
    return true;
}

int Process::waitForExit() {
    if (!status_) {
        // Reading comes before waiting, since a child that fills the socket's buffer would block
        // and never exit.
        while (readMore()) {
        }
        if (hung_)
            signal(SIGKILL);
        int status = 0;
        waitpid(id_, &status, 0);
        record(status);
    }
    return *status_;
}

bool Process::endsWithin(std::chrono::milliseconds time) {
    constexpr int lookEveryMilliseconds = 10;
    const auto deadline = std::chrono::steady_clock::now() + time;
    bool outputEnded = false;
    while (!status_) {
        if (int status = 0; waitpid(id_, &status, WNOHANG) == id_) {
            record(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Once the output has ended, poll only waits.
        pollfd readable{socket_, POLLIN, 0};
        // With no descriptor to watch, poll just sleeps its 10 ms; an ended stream would count as
        // readable at once and make this loop spin.
        if (poll(&readable, outputEnded ? 0 : 1, lookEveryMilliseconds) > 0)
            outputEnded = !readMore();
    }
    return true;
}

void Process::record(int status) {
    // The sign tells the two apart: exit status 143 stays 143, death by SIGTERM gives -15.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Process::signal(int number) const {
    if (!status_)
        kill(id_, number);
}

void Process::signalTaken(int number) const {
    signal(number);
    // The kernel's masks give signal n the bit n - 1: SIGTERM, 15, is 0x4000.
    const std::uint64_t bit = std::uint64_t{1} << (number - 1);
    const auto pending = [&] {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("ShdPnd:") || line.starts_with("SigPnd:"))
                if ((std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16) & bit) != 0)
                    return true;
        return false;
    };
    while (!status_ && pending())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Process::stop() {
    signal(SIGSTOP);
    // Its threads take the signal one by one; the parent hears of the stop once the last has.
    if (int status = 0; !status_ && waitpid(id_, &status, WUNTRACED) == id_ && !WIFSTOPPED(status))
        record(status);
}

void Process::send(std::string_view text) const {
    while (!text.empty()) {
        // A process that has gone must not take the test with it.
        const ssize_t count = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return;
        text.remove_prefix(count);
    }
}

void Process::closeInput() {
    // Closes one direction only: the child reads the end of its input, and its output can still be
    // read.
    shutdown(socket_, SHUT_WR);
}

std::vector<std::string> Process::lines(std::string_view prefix) const {
    std::vector<std::string> found;
    std::istringstream text(output_);
    for (std::string line; std::getline(text, line);)
        if (line.starts_with(prefix))
            found.push_back(line.substr(prefix.size()));
    return found;
}

bool Process::readMore() {
    pollfd readable{socket_, POLLIN, 0};
    // Once set, this stays: each later read fails without another wait, and waitForExit kills the
    // child.
    hung_ = hung_ || poll(&readable, 1, patienceMilliseconds) == 0;
    std::array<char, 4096> block;
    const ssize_t count = hung_ ? 0 : read(socket_, block.data(), block.size());
    if (count > 0)
        output_.append(block.data(), count);
    return count > 0;
}

} // namespace solitaire
