// Runs the real plimbo-sim as a separate process and reads what it prints: one JSON value per
// line on standard output, the log on standard error. Test programs that include this are
// built with PLIMBO_SIM and PLIMBO_SAVE (the programs) and SIM_SCRIPTS (the script folder)
// defined.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace sim_runner {
namespace fs = std::filesystem;
using nlohmann::json;

struct SimRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::vector<json> values;        // each line parsed (discarded when it is not JSON)
    std::string errors;              // standard error
};

inline std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

inline std::string Script(const std::string& name) {
    return std::string(SIM_SCRIPTS) + "/" + name;
}

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's own scratch root (tests may run in parallel processes), removed at exit.
class ScratchRoot : public ::testing::Environment {
public:
    static fs::path Path() {
        return fs::temp_directory_path() / ("plimbo-sim-test-" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove_all(Path()); }
};
inline const ::testing::Environment* const g_scratchRoot =
    ::testing::AddGlobalTestEnvironment(new ScratchRoot);

inline fs::path ScratchDirectory(const std::string& name) {
    const fs::path dir = ScratchRoot::Path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs "[env] plimbo-sim ARGS"; a shell runs it so that stdin can be redirected.
inline SimRun RunSim(const std::string& args, const std::string& env = {}) {
    const fs::path errorsFile = ScratchDirectory("stderr") / "stderr.txt";
    const std::string command =
        env + " " + Quote(PLIMBO_SIM) + " --no-fsync " + args + " 2>" + Quote(errorsFile.string());
    SimRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string current;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            run.values.push_back(json::parse(current, nullptr, false));
            run.lines.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(static_cast<char>(c));
        }
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadAll(errorsFile);
    return run;
}

// A save folder of a returning player, who has paged through the first-run tutorial: a game
// started there is not paused by the tutorial opening over it.
inline fs::path ReturningPlayerDirectory(const std::string& name) {
    const fs::path dir = ScratchDirectory(name);
    RunSim("--data-dir " + Quote(dir.string()) + " --script " +
           Quote(Script("clear_tutorial.sim")));
    return dir;
}

// A save folder that plimbo-save's sample writes with `sampleArgs` ("--play-count 13 ...").
inline fs::path SampleDirectory(const std::string& name, const std::string& sampleArgs) {
    const fs::path dir = ScratchDirectory(name);
    const std::string command =
        Quote(PLIMBO_SAVE) + " sample " + sampleArgs + " " + Quote(dir.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir;
}

inline std::vector<json> ExpectedLines(const std::string& name) {
    std::ifstream in(Script(name + ".expected"));
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(json::parse(line));
        }
    }
    return lines;
}

// Every printed line matches its expected line on the fields the expected line gives.
// An expected object matches on the fields it gives, at every depth; anything else exactly.
inline void ExpectFields(const json& actual, const json& expected, const std::string& where) {
    if (!expected.is_object() || !actual.is_object()) {
        EXPECT_EQ(actual, expected) << where;
        return;
    }
    for (const auto& [field, value] : expected.items()) {
        ExpectFields(actual.value(field, json()), value, where + " field " + field);
    }
}

inline void ExpectMatches(const SimRun& run, const std::vector<json>& expected) {
    ASSERT_EQ(run.lines.size(), expected.size()) << run.errors;
    for (size_t i = 0; i < expected.size(); ++i) {
        const json& actual = run.values[i];
        ASSERT_TRUE(actual.is_object()) << "not a JSON object: " << run.lines[i];
        ExpectFields(actual, expected[i], "line " + std::to_string(i + 1) + " of " + run.lines[i]);
    }
}
}  // namespace sim_runner
