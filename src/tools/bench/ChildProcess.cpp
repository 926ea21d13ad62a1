/*
 * Launches other programs with posix_spawn and follows them through their pids; nothing is
 * remembered between calls. Run does the whole job in one blocking call: it makes a pipe, spawns,
 * reads the output to its end, kills the child if time ran out, then reaps it for its status and
 * resource use. Start only launches and hands back a pid, which the caller may sample with
 * CpuSeconds and passes to Stop, where the child is reaped. Both launch through Spawn, which also
 * releases the file actions they prepared.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {
// This process's environment with `extra` set over it, as "NAME=value" strings.
std::vector<std::string> MergedEnvironment(const ChildProcess::Environment& extra) {
    std::vector<std::string> merged;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool overridden = false;
        for (const auto& [name, value] : extra) {
            // The "=" makes this a match on the whole name: an extra PATH replaces "PATH=/bin" but
            // leaves "PATH_INFO=x" alone.
            overridden = overridden || entry.rfind(name + "=", 0) == 0;
        }
        if (!overridden) {
            merged.push_back(entry);
        }
    }
    for (const auto& [name, value] : extra) {
        merged.push_back(name + "=" + value);
    }
    return merged;
}

// The null-terminated array that argv and envp must be. It points into the strings themselves, so
// the vector has to stay alive and unchanged while the array is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The peak resident set of a running process, KiB; 0 when it cannot be read.
long HighWaterKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; atol passes over the blanks and stops at the
            // unit, so "VmHWM:   5120 kB" gives 5120.
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

// Reads `fd` to its end into `output`; false when the deadline passed first. `onRead` runs
// after each read.
template <class OnRead>
bool ReadAll(int fd, std::chrono::steady_clock::time_point deadline, std::string& output,
             OnRead onRead) {
    char buffer[4096];
    for (;;) {
        // The time left is worked out afresh on every pass, so a child that keeps trickling output
        // cannot push the deadline back. The cast drops fractions: less than a whole millisecond
        // left counts as passed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            // Zero means poll timed out. A poll error other than EINTR ends the reading as an end
            // of file would, and Run then judges by the exit status.
            return ready == 0 ? false : true;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // The end of file comes only when every copy of the write end is closed, including copies
        // held by processes the child itself started.
        if (n <= 0) {
            return true;
        }
        output.append(buffer, static_cast<size_t>(n));
        onRead();
    }
}

// Waits up to `limit` for the child's exit; true when it exited.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // With WNOHANG waitpid gives 0 while the child runs. Getting the pid back also reaps it;
        // an error such as ECHILD means there is no child left to wait for.
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // The exit is looked for about once a millisecond, which also bounds how finely Stop can
        // time it.
        usleep(1000);
    }
}

// Spawns `program` with `arguments` and the environment plus `extra`, then frees `actions`;
// the spawn's error number, 0 when it started.
int Spawn(pid_t& pid, const std::string& program, const std::vector<std::string>& arguments,
          const ChildProcess::Environment& extra, posix_spawn_file_actions_t& actions) {
    // By convention the program's own name is argument 0. Each string list is completed before
    // Pointers runs over it, since growing it later would leave the pointers dangling.
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<std::string> envStrings = MergedEnvironment(extra);
    std::vector<char*> envp = Pointers(envStrings);
    // The program is taken as a path, with no search through PATH. A failure comes back as the
    // return value, not in errno, so callers pass that value to strerror.
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawnError;
}

std::string Describe(int status) {
    if (WIFEXITED(status)) {
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return std::string("killed by signal ") + strsignal(WTERMSIG(status));
    }
    return "stopped";
}
}  // namespace

ChildRun ChildProcess::Run(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& extra, std::chrono::milliseconds limit,
                           const std::string& marker) {
    ChildRun run;
    int pipeFds[2];
    // Close-on-exec keeps the two original descriptors out of the new program. The copies made by
    // dup2 below do not carry the flag, so its standard output and error stay open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    run.spawned = std::chrono::steady_clock::now();
    const int spawnError = Spawn(pid, program, arguments, extra, actions);
    // The child has its own copies by now. With this one left open the pipe would never reach its
    // end, and every run would last until the limit.
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        run.error = "cannot run " + program + ": " + std::strerror(spawnError);
        return run;
    }
    const bool finished = ReadAll(pipeFds[0], run.spawned + limit, run.output, [&] {
        // The search covers all output so far, so a marker split between two reads is still found.
        // Once a peak is stored it is not read again; a reading of 0 is tried again after the next
        // output.
        if (!marker.empty() && run.markPeakKiB == 0 &&
            run.output.find(marker) != std::string::npos) {
            run.markPeakKiB = HighWaterKiB(pid);
        }
    });
    close(pipeFds[0]);
    // The kill has to come before wait4, which would otherwise block for as long as the child kept
    // running.
    if (!finished) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.maxRssKiB = usage.ru_maxrss;
    run.ok = finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The timeout is reported ahead of the status, which would usually show just the SIGKILL sent
    // above.
    if (!finished) {
        run.error = program + " did not finish within " + std::to_string(limit.count()) + " ms";
    } else if (!run.ok) {
        run.error = program + " " + Describe(status);
    }
    return run;
}

pid_t ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                          const Environment& extra, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawnError = Spawn(pid, program, arguments, extra, actions);
    // 0 can stand for failure because no child is ever given that pid.
    if (spawnError != 0) {
        error = "cannot run " + program + ": " + std::strerror(spawnError);
        return 0;
    }
    return pid;
}

double ChildProcess::CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // The stat file is gone once the process has ended and been reaped.
    if (!std::getline(stat, line)) {
        return -1.0;
    }
    // Fields 14 and 15 (utime, stime) follow the command name, which may hold spaces.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) {
        return -1.0;
    }
    // Skipping the parenthesis and the blank after it leaves field 3 first, which is why the count
    // below starts at 3.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoull(field);
        } else if (i == 15) {
            stime = std::stoull(field);
        }
    }
    // The fields count clock ticks: at 100 ticks a second, a utime of 150 and an stime of 50 make
    // 2.0 seconds.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> ChildProcess::Stop(pid_t pid, int signal, std::chrono::milliseconds limit) {
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, signal);
    if (WaitForExit(pid, limit)) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
            .count();
    }
    // The second wait is there to reap the killed child; its time is not reported, because the
    // child did not end by the requested signal.
    kill(pid, SIGKILL);
    WaitForExit(pid, std::chrono::milliseconds(5000));
    return std::nullopt;
}
