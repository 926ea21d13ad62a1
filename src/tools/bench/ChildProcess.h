// One run of another program, as the start-up benchmark needs it: spawned with a few extra
// environment variables, its standard output and error read to the end, and its resource use
// taken from wait4() once it has exited. A run that outlives its time limit is killed.
//
// wait4()'s ru_maxrss is no measure of the child alone: a spawned child shares this process's
// memory until its exec, and the kernel keeps that high-water mark too. So the child's own
// peak (VmHWM of its fresh address space) is also read from /proc when a marker line appears
// in its output, while it still runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChildRun {
    bool ok = false;     // it was spawned and exited with status 0
    std::string error;   // why not, when !ok
    std::string output;  // standard output and standard error, interleaved
    std::chrono::steady_clock::time_point spawned;  // just before the spawn
    long maxRssKiB = 0;    // peak resident set size (ru_maxrss), this process's included
    long markPeakKiB = 0;  // the child's VmHWM when the marker appeared; 0: not read
};

class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Runs `program` with `arguments` and this process's environment plus `extra` (which
    // overrides), waiting at most `limit` for it to finish. `marker`, when not empty, is the
    // output at whose first appearance markPeakKiB is read.
    static ChildRun Run(const std::string& program, const std::vector<std::string>& arguments,
                        const Environment& extra, std::chrono::milliseconds limit,
                        const std::string& marker = "");

    // Starts `program` in the background with its output discarded; 0 (with the reason in
    // `error`) when it cannot start. Stop ends it.
    static pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
                       const Environment& extra, std::string& error);
    // CPU seconds (user and system) the running process has used; negative when unknown.
    static double CpuSeconds(pid_t pid);
    // Sends `signal` and waits for the exit, killing it after `limit`; the milliseconds from
    // the signal to the exit, or nothing when it had to be killed.
    static std::optional<double> Stop(pid_t pid, int signal, std::chrono::milliseconds limit);
};
