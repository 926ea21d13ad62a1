// plimbo-save: reads and checks save files.
//   plimbo-save dump FILE    any MS-NRBF stream as JSON, or the error and its offset
//   plimbo-save check DIR    the five save files as the game would load them
//   plimbo-save sample DIR   writes the five files of a played game (by default a snapshot
//                            of level 16 with 60 chains; --level and --chains change it;
//                            --play-count, --requests-due and --no-game describe the player)
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/system.h"
#include "tools/save/SaveDump.h"
#include "tools/save/SaveSamples.h"

namespace {
// Far above any save file; keeps a mistaken argument from filling memory.
constexpr size_t kMaxDumpBytes = size_t{64} << 20;

// Returns the exit code: 2 when the file cannot be read, 1 when the stream is malformed, 0
// otherwise. Both failures are printed to standard output as JSON with an "error" key, so a caller
// parses the same stream whatever happens.
int Dump(const std::string& file) {
    std::string failure;
    const std::optional<std::vector<uint8_t>> bytes =
        System::ReadFile(file, kMaxDumpBytes, &failure);
    if (!bytes) {
        // The JSON library throws when it serialises a string that is not valid UTF-8, and a path
        // may hold any bytes, so the path is escaped before it enters the message.
        const std::string error = "cannot read " + SaveDump::Printable(file) + ": " + failure;
        std::cout << nlohmann::json{{"error", error}}.dump(2) << "\n";
        return 2;
    }
    const nlohmann::json out = SaveDump::Dump(*bytes);
    std::cout << out.dump(2) << "\n";
    // Only the top level is searched: a well-formed stream whose "game" part holds an error still
    // exits with 0.
    return out.contains("error") ? 1 : 0;
}

// Returns 2 when the path is no folder, 1 when at least one entry is "defaulted", otherwise 0.
int Check(const std::string& directory, bool asJson) {
    if (!System::DirectoryExists(directory)) {
        std::cerr << "plimbo-save: " << SaveDump::Printable(directory) << " is not a folder\n";
        return 2;
    }
    const nlohmann::json report = SaveDump::Check(directory);
    bool allLoad = true;
    for (const nlohmann::json& entry : report) {
        // Once false this stays false, but the loop goes on so that the remaining entries are
        // still printed.
        allLoad = allLoad && entry["status"] != "defaulted";
        if (!asJson) {
            std::cout << entry["file"].get<std::string>() << ": "
                      << entry["status"].get<std::string>();
            if (entry.contains("reason")) {
                std::cout << " (" << entry["reason"].get<std::string>() << ")";
            }
            std::cout << "\n";
        }
    }
    if (asJson) {
        std::cout << report.dump(2) << "\n";
    }
    return allLoad ? 0 : 1;
}
// A level a game reaches: 1, 4, 8, ... (and at most 1000 for a sample).
std::string GameLevelError(const std::string& word) {
    int level = 0;
    // Parsing stops at the first character that is no digit, so "16x" yields 16 with `end` at the
    // x; comparing `end` with the word's end rejects it. A number too large for int sets `error`.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    // An empty string tells CLI11 that the word is accepted. 12 passes, 6 fails the remainder
    // test, and 0, though divisible by 4, fails the lower bound.
    return whole && level >= 1 && level <= 1000 && (level == 1 || level % 4 == 0)
               ? std::string()
               : "expected 1 or a multiple of 4 up to 1000: a game's levels are 1, 4, 8, 12, ...";
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads and checks PLIMBO save files"};
    // Exactly one subcommand must be given, so once dump and check are ruled out below, sample is
    // what remains. It also lets check and sample share `directory`.
    app.require_subcommand(1);
    std::string file;
    std::string directory;
    bool asJson = false;
    int level = 16;
    int chains = 60;
    SamplePlayer player;
    bool noGame = false;
    CLI::App* dump = app.add_subcommand("dump", "Print any MS-NRBF stream as JSON");
    dump->add_option("FILE", file, "The file to read")->required();
    CLI::App* check = app.add_subcommand("check", "Load the five save files as the game would");
    check->add_option("DIR", directory, "The save folder")->required();
    check->add_flag("--json", asJson, "Print the report as JSON");
    CLI::App* sample = app.add_subcommand("sample", "Write the save files of a played game");
    sample->add_option("DIR", directory, "The folder to write into, created when missing")
        ->required();
    sample->add_option("--level", level, "The snapshot's level: 1, or a multiple of 4 up to 1000")
        ->check(CLI::Validator(GameLevelError, "LEVEL"));
    // The lower bound is 2 because a snapshot always holds the player and the boss. The upper
    // bound is only coarse: whether the chains fit depends on the encoded size, which TooLarge
    // measures.
    sample
        ->add_option("--chains", chains,
                     "Chains in the snapshot, the player and boss among them; as many as fit in "
                     "the 1 MiB the game reads")
        ->check(CLI::Range(2, 10000));
    sample->add_option("--play-count", player.playCount, "Games the player has finished")
        ->check(CLI::NonNegativeNumber);
    sample->add_flag("--requests-due", player.requestsDue,
                     "The rating and social-page requests are neither answered nor put off");
    sample->add_flag("--no-game", noGame, "No game to continue: the title starts a new one");
    // On a parse error or a help request this macro returns from main, so the code below sees only
    // accepted arguments.
    CLI11_PARSE(app, argc, argv);
    player.gameInProgress = !noGame;

    if (dump->parsed()) {
        return Dump(file);
    }
    if (check->parsed()) {
        return Check(directory, asJson);
    }
    // Tested before the folder is created, so a refused size leaves the disk untouched and the
    // user learns the reason, where WriteAll would just return false.
    if (const std::string tooLarge = SaveSamples::TooLarge(level, chains);
        player.gameInProgress && !tooLarge.empty()) {
        std::cerr << "plimbo-save sample: " << tooLarge << "\n";
        return 2;
    }
    // The folder must exist before the files are stored. WriteAll stops at the first file that
    // fails, so earlier ones may already be written when this reports an error.
    if (!System::CreateDirectories(directory) ||
        !SaveSamples::WriteAll(directory, level, chains, player)) {
        std::cerr << "cannot write the save files into " << directory << "\n";
        return 1;
    }
    return 0;
}
