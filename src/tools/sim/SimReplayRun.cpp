/*
 * Decides which option sets can be recorded or played, turns options into a replay header and
 * back, and formats verdicts as JSON lines. The refusal checks return the first conflict they
 * meet. HeaderFor and OptionsToPlay mirror each other: a launch setting written by one has to be
 * restored by the other, or the played launch differs from the recorded one. Settings the header
 * does not carry are held at their defaults by RecordRefusal.
 */
#include "tools/sim/SimReplayRun.h"

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "game/GameSeed.h"
#include "game/RulesVersion.h"
#include "replay/ReplayCheck.h"
#include "tools/sim/SimDump.h"

namespace {
using Json = nlohmann::ordered_json;

// Turns fixed steps into game seconds: 5400 steps are 90.0 seconds.
constexpr double kFixedStepsPerSecond = 60.0;

// Starts with every key present and null, so a reader finds the same keys in the same order
// whatever the verdict; the callers fill in what they know.
Json Line(const std::string& verdict, const std::string& reason) {
    Json line;
    line["verdict"] = verdict;
    line["reason"] = reason;
    line["frame"] = nullptr;
    line["score"] = nullptr;
    line["level"] = nullptr;
    line["frames"] = nullptr;
    line["seed"] = nullptr;
    line["rules"] = nullptr;
    line["gameSeconds"] = nullptr;
    line["finished"] = nullptr;
    return line;
}
}  // namespace

std::optional<std::string> SimReplayRun::RecordRefusal(const SimOptions& options) {
    if (options.scriptPath.empty() && !options.autoplaySeconds) {
        return "--record needs a game to record: give --script or --autoplay";
    }
    // The checker starts the launch from nothing but the header: anything else that decides
    // what the game does must be as the checker has it.
    if (!options.dataDirectory.empty()) {
        return "--record plays in a fresh data folder, as the checker does: leave out --data-dir";
    }
    if (options.wallClockStart != SimOptions::kDefaultWallClockStart) {
        return "--record keeps the default clock, as the checker does: leave out --clock";
    }
    // Screen, language and seeds are not refused, because the header carries them to the checker.
    if (options.platform != RuntimePlatform::Other || options.ads != SimAds::Fail ||
        options.services != SimServices::In) {
        return "--record plays as the desktop, as the checker does: leave out --platform, "
               "--ads and --services";
    }
    if (!options.replayPath.empty() || !options.verifyPath.empty()) {
        return "--record cannot go with --replay or --verify";
    }
    return std::nullopt;
}

std::optional<std::string> SimReplayRun::PlayRefusal(const SimOptions& options) {
    if (!options.replayPath.empty() && !options.verifyPath.empty()) {
        return "--replay and --verify cannot go together";
    }
    if (options.autoplaySeconds) {
        return "a replay plays its own inputs: leave out --autoplay";
    }
    if (!options.verifyPath.empty() && (!options.scriptPath.empty() || options.render)) {
        return "--verify plays without a script or pictures: use --replay for those";
    }
    if (!options.dataDirectory.empty() || options.seed || options.gameSeed) {
        return "a replay launches with its own seeds in a fresh data folder: leave out --seed, "
               "--game-seed and --data-dir";
    }
    return std::nullopt;
}

ReplayHeader SimReplayRun::HeaderFor(const SimOptions& options) {
    ReplayHeader header;
    header.rulesVersion = kRulesVersion;
    header.edition = ReplayEdition::Sim;
    // The cast keeps 16 bits, so a side above 65535 would wrap; the documented limit of 16384
    // fits.
    header.screenWidth = static_cast<uint16_t>(options.screen.width);
    header.screenHeight = static_cast<uint16_t>(options.screen.height);
    // Every language but Korean is recorded as English, and OptionsToPlay maps it back the same
    // way.
    header.language = options.language == SystemLanguage::Korean ? ReplayLanguage::Korean
                                                                 : ReplayLanguage::English;
    // Read from Random because options.seed is empty when the run chose its own seed; the launch
    // seed must therefore be settled before this call.
    header.launchSeed = Random::LaunchSeed();
    header.gameSeed = options.gameSeed.value_or(GameSeed::First(header.launchSeed));
    return header;
}

SimOptions SimReplayRun::OptionsToPlay(const SimOptions& given, const ReplayHeader& header) {
    // Starting from the defaults gives the clock, platform, fakes and empty data directory that
    // RecordRefusal insists on; whatever is not copied below is dropped from `given`.
    SimOptions play;
    play.seed = header.launchSeed;
    play.gameSeed = header.gameSeed;
    play.screen = {header.screenWidth, header.screenHeight};
    play.language = header.language == ReplayLanguage::Korean ? SystemLanguage::Korean
                                                              : SystemLanguage::English;
    play.scriptPath = given.scriptPath;
    play.render = given.render;
    play.noFsync = true;
    play.replayPath = given.replayPath;
    play.verifyPath = given.verifyPath;
    return play;
}

std::string SimReplayRun::Unreadable(const std::string& reason, const Replay* replay) {
    Json line = Line("unreadable", reason);
    // Without a replay, everything but the verdict and reason stays null. With one, frame and
    // gameSeconds still do, as no frame was played.
    if (replay != nullptr) {
        if (replay->end) {
            line["score"] = SimDump::JsonFloat(replay->end->score);
            line["level"] = replay->end->level;
        }
        line["frames"] = replay->FrameCount();
        line["seed"] = replay->header.gameSeed;
        line["rules"] = replay->header.rulesVersion;
        line["finished"] = replay->end.has_value();
    }
    return line.dump();
}

std::string SimReplayRun::Verdict(const Replay& replay, const ReplayCheck& check,
                                  int64_t fixedSteps) {
    Json line = check._Mismatch() ? Line("mismatch", check._Reason()) : Line("ok", "");
    // On "ok" the frame stays null.
    if (check._Mismatch()) {
        line["frame"] = check._MismatchFrame();
    }
    // Score and level come from the check, not from the end stored in the replay; seed, rules and
    // finished describe the replay itself.
    line["score"] = SimDump::JsonFloat(check._GameEnd().score);
    line["level"] = check._GameEnd().level;
    line["frames"] = check._FramesPlayed();
    line["seed"] = replay.header.gameSeed;
    line["rules"] = replay.header.rulesVersion;
    line["gameSeconds"] = static_cast<double>(fixedSteps) / kFixedStepsPerSecond;
    line["finished"] = replay.end.has_value();
    return line.dump();
}
