/*
 * Runs a child program with its standard output on a pipe, reads number fields from it and notes
 * when it ends. The constructor spawns, WaitField consumes output, and WaitExit or the destructor
 * reaps. mPid is positive only while a child is still to be reaped, and mPending holds output read
 * but not yet looked at.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

long long MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// strtoll stops at the first character that can't belong to the number, so {"closeSeenNs": 123}
// gives 123.
std::optional<long long> FieldOf(const std::string& line, const std::string& field) {
    const std::string key = "\"" + field + "\": ";
    const size_t at = line.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoll(line.c_str() + at + key.size(), nullptr, 10);
}

}  // namespace

ChildRun::ChildRun(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> environment = env;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.emplace_back(*e);  // the first of a name wins, so the added ones do
    }
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child, while the copy dup2 makes as its
    // standard output stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    mStartNs = MonotonicNs();
    if (posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        mPid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept its write end, the read end would never report the end of the output.
    close(pipeFds[1]);
    mOutput = pipeFds[0];
}

ChildRun::~ChildRun() {
    Kill();
    if (mOutput >= 0) {
        close(mOutput);
    }
}

// Reaping leaves no zombie, and clearing mPid keeps a later call from signalling an id the system
// may have reused.
void ChildRun::Kill() {
    if (mPid > 0) {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }
}

// Lines are consumed up to and including the match, so fields on separate lines must be asked for
// in the order they are printed. A partial line stays in mPending until its newline arrives.
std::optional<long long> ChildRun::WaitField(const std::string& field, int timeoutMs) {
    const long long deadline = MonotonicNs() + timeoutMs * 1000000LL;
    char buffer[4096];
    while (true) {
        for (size_t end = mPending.find('\n'); end != std::string::npos;
             end = mPending.find('\n')) {
            const std::string line = mPending.substr(0, end);
            mPending.erase(0, end + 1);
            if (auto value = FieldOf(line, field)) {
                return value;
            }
        }
        // Worked out anew each round, so output without the field can't stretch the timeout.
        const long long left = (deadline - MonotonicNs()) / 1000000;
        pollfd fd{mOutput, POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) {
            return std::nullopt;
        }
        const ssize_t got = read(mOutput, buffer, sizeof buffer);
        if (got <= 0) {
            return std::nullopt;
        }
        mPending.append(buffer, static_cast<size_t>(got));
    }
}

std::optional<long long> ChildRun::WaitExit(int timeoutMs) {
    if (mPid <= 0) {
        return std::nullopt;
    }
    // A process descriptor turns readable the moment the process ends.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, mPid, 0));
    if (process >= 0) {
        pollfd fd{process, POLLIN, 0};
        const bool ended = poll(&fd, 1, timeoutMs) == 1;
        close(process);
        if (!ended) {
            Kill();
            return std::nullopt;
        }
    }
    const long long ended = MonotonicNs();
    waitpid(mPid, nullptr, 0);
    mPid = -1;
    return ended;
}
