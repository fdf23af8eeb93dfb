#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// A program started by the start-up benchmark: its standard output is read
// line by line for the "name": number fields it prints.
class ChildRun {
public:
    // Starts `args` with `env` added to this process's environment.
    ChildRun(const std::vector<std::string>& args, const std::vector<std::string>& env);
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    bool IsStarted() const { return mPid > 0; }
    pid_t GetPid() const { return mPid; }
    // Monotonic time just before the program was started.
    long long GetStartNs() const { return mStartNs; }
    // Reads output until a line carries `field`; nothing at the end or after the timeout.
    std::optional<long long> WaitField(const std::string& field, int timeoutMs);
    // Waits for the end; the monotonic time it was seen, nothing after the timeout.
    std::optional<long long> WaitExit(int timeoutMs);

private:
    void Kill();

    pid_t mPid = -1;
    int mOutput = -1;
    long long mStartNs = 0;
    std::string mPending;
};

long long MonotonicNs();
