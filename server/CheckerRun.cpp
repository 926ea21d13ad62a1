/*
 * Writes a replay to a temporary file, starts the checker on it and turns what it prints and how
 * it ends into a verdict. Check collects the child's output through a pipe until it closes, the
 * deadline passes or the caller cancels, then reaps the child and hands the text and exit code to
 * Parse. Parse trusts neither alone: they have to agree. Trouble with the file, the pipe or the
 * start comes back as a Failed verdict with a reason.
 */
#include "CheckerRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {
constexpr size_t kMaxOutput = 64 * 1024;

// The replay in a private temporary file, removed with this object.
class ReplayFile {
public:
    // mkstemp replaces the X's in place with a unique name and creates the file for this user
    // only. An empty _path means that there is no file, which the caller has to check before using
    // it.
    explicit ReplayFile(const std::string& bytes) {
        const char* dir = std::getenv("TMPDIR");
        _path = std::string(dir && *dir ? dir : "/tmp") + "/plimbo-replay-XXXXXX";
        const int fd = mkstemp(_path.data());
        if (fd < 0) {
            _path.clear();
            return;
        }
        size_t written = 0;
        // write may take only part of the bytes, so the loop goes on from where it stopped.
        while (written < bytes.size()) {
            const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<size_t>(n);
        }
        close(fd);
        // A partly written replay is removed at once, so that the checker never judges a truncated
        // one.
        if (written != bytes.size()) {
            unlink(_path.c_str());
            _path.clear();
        }
    }
    ~ReplayFile() {
        if (!_path.empty()) {
            unlink(_path.c_str());
        }
    }
    const std::string& _Path() const { return _path; }

private:
    std::string _path;
};

CheckerVerdict Failed(std::string reason) {
    CheckerVerdict v;
    v.kind = CheckerVerdict::Kind::Failed;
    v.reason = std::move(reason);
    return v;
}
}  // namespace

CheckerVerdict CheckerRun::Parse(const std::string& output, int exitCode) {
    const size_t end = output.find('\n');
    // The false makes bad JSON come back as a discarded value instead of an exception. Only the
    // first line counts; without a newline, find gives npos and the whole output is parsed.
    const nlohmann::json line = nlohmann::json::parse(output.substr(0, end), nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("verdict") ||
        !line["verdict"].is_string()) {
        return Failed("checker printed no verdict");
    }
    CheckerVerdict v;
    const std::string verdict = line["verdict"];
    const int expectedExit = verdict == "ok" ? 0 : verdict == "mismatch" ? 1 : 2;
    if (verdict != "ok" && verdict != "mismatch" && verdict != "unreadable") {
        return Failed("checker gave an unknown verdict");
    }
    // A checker that prints "ok" but exits with 1, for example by failing after the print, is not
    // believed.
    if (exitCode != expectedExit) {
        return Failed("checker's exit code contradicts its verdict");
    }
    v.kind = verdict == "ok"         ? CheckerVerdict::Kind::Ok
             : verdict == "mismatch" ? CheckerVerdict::Kind::Mismatch
                                     : CheckerVerdict::Kind::Unreadable;
    if (line.contains("reason") && line["reason"].is_string()) {
        v.reason = line["reason"].get<std::string>().substr(0, 300);
    }
    if (line.contains("frame") && line["frame"].is_number_integer()) {
        v.frame = line["frame"];
    }
    // Mismatch and Unreadable need no more than the optional reason and frame; only an ok has to
    // carry the game's numbers.
    if (v.kind != CheckerVerdict::Kind::Ok) {
        return v;
    }
    const bool complete = line.contains("score") && line["score"].is_number() &&
                          line.contains("level") && line["level"].is_number_integer() &&
                          line.contains("seed") && line["seed"].is_number_unsigned() &&
                          line.contains("rules") && line["rules"].is_number_integer() &&
                          line.contains("gameSeconds") && line["gameSeconds"].is_number();
    if (!complete) {
        return Failed("checker's ok lacks a field");
    }
    v.score = line["score"].get<float>();
    v.level = line["level"].get<int>();
    v.frames = line.value("frames", int64_t{0});
    v.seed = line["seed"].get<uint64_t>();
    v.rules = line["rules"].get<int64_t>();
    v.gameSeconds = line["gameSeconds"].get<double>();
    if (line.contains("finished") && line["finished"].is_boolean()) {
        v.finished = line["finished"].get<bool>();
    }
    if (!std::isfinite(v.score) || !std::isfinite(v.gameSeconds) || v.gameSeconds < 0) {
        return Failed("checker's numbers are out of range");
    }
    return v;
}

CheckerVerdict CheckerRun::Check(const std::string& checker, const std::string& replay,
                                 double timeoutSeconds, const std::atomic<bool>* cancel) {
    // Lives until Check returns, which is after the child has been reaped, so the file is there
    // for as long as the child may read it.
    const ReplayFile file(replay);
    if (file._Path().empty()) {
        return Failed("cannot write the replay for the checker");
    }
    int pipeFds[2];
    // Close-on-exec keeps both ends out of any child started meanwhile by another thread; a write
    // end held there would delay the end of output. The dup2 below gives this child a standard
    // output without that flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return Failed("cannot make a pipe for the checker");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so that a timeout ends everything it started.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    const std::string flag = "--verify";
    char* argv[] = {const_cast<char*>(checker.c_str()), const_cast<char*>(flag.c_str()),
                    const_cast<char*>(file._Path().c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, checker.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The parent's write end has to go, or read would never report the end of output after the
    // child exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return Failed("cannot start the checker " + checker);
    }

    std::string output;
    bool timedOut = false;
    bool cancelled = false;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds * 1000));
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        if (cancel && cancel->load()) {
            cancelled = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waits a second at most, so that a cancel is noticed within about that time: with 2500 ms
        // left it polls for 1000 ms and looks again.
        const int ready = poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
        if (n <= 0) {
            break;  // the checker closed its output
        }
        // Past the cap the output is still read but dropped, because a child facing a full pipe
        // would block and run into the timeout.
        if (output.size() < kMaxOutput) {
            output.append(chunk, static_cast<size_t>(n));
        }
    }
    close(pipeFds[0]);
    if (timedOut || cancelled) {
        // The negative pid addresses the whole process group, whose id is the child's pid because
        // of the setpgroup with 0 above.
        kill(-pid, SIGKILL);
    }
    int status = 0;
    // Its output is closed; it ends now or is made to after the time left.
    for (int waited = 0; waitpid(pid, &status, (timedOut || cancelled) ? 0 : WNOHANG) == 0;
         ++waited) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            timedOut = true;
            waitpid(pid, &status, 0);
            break;
        }
        usleep(1000);
    }
    if (cancelled) {
        return Failed("verifier stopping");
    }
    if (timedOut) {
        CheckerVerdict v;
        v.kind = CheckerVerdict::Kind::TimedOut;
        v.reason = "verification took too long";
        return v;
    }
    if (!WIFEXITED(status)) {
        return Failed("checker ended by signal " + std::to_string(WTERMSIG(status)));
    }
    return Parse(output, WEXITSTATUS(status));
}
