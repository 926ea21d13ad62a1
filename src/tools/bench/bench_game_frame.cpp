// game.frame and game.frame.render: what a frame of the real game costs on a crowded field.
// The whole game is built as the simulator builds it (the main scene on the headless host, a
// fresh data directory, a fixed seed) and continues a stored level-16 game of sixty chains,
// straight into play. Nobody taps, so the player rests and nothing is saved; the chains bounce,
// take, merge and die, and the chains' arrivals run the spawn rule.
//
// Sixty chains do not fit on a level-16 field: overlapping ones take each other in the first
// frame and faster ones catch up with slower ones within seconds, so the field thins out to a
// handful. To keep measuring a busy field the stored game is continued again every few
// seconds, as a relaunch would; the first frames after each continue are timed apart.
//
// game.frame times the host loop's game work (events, fixed steps, per-frame update, routines,
// late update, trail samples), rendering excluded. It also launches the game on a stored game
// of 480 chains, whose first frames fill the object pools with far more balls than a field
// ever shows at once, and then measures the same continues of the sixty-chain game: the live
// field is the same, only the pools' high-water mark differs, and the work should not follow it. A
// frame is an event frame when anything happened on the field: a take or a merge (a chain's balls
// changed, or merge flights are in the air), a death, a spawn (or its activation running), a sound,
// a change of score, level, state or travel, or a write of the snapshot file. Allocations are
// reported for the other frames. game.frame.render adds drawing through the real renderer into a
// window of the size the game would open (its OpenGL driver, vsync off) and times whole frames; it
// needs a display. Beside the clear-and-present floor it shows where a present goes, in a pass of
// its own: the driver taking the frame's commands, drawing them, and showing the frame.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchWindow.h"
#include "Benchmark.h"
#include "app/Main.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "look/ObjectPool.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveFile.h"
#include "persistence/UserData.h"
#include "platform/audio.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/WindowSize.h"
#include "platform/sdl/render/SceneRenderer.h"
#include "platform/system.h"
#include "scene/MainScene.h"
#include "tools/save/SaveSamples.h"
#include "tools/sim/TemporaryDirectory.h"
#include "ui/popup/PopUpController_Imp.h"
#include "ui/popup/PopUp_Pause.h"

namespace {
// More than the pop-up's opening or closing takes (0.3 s at 60 frames a second).
constexpr int kPopUpFrames = 120;
using Clock = std::chrono::steady_clock;

constexpr uint64_t kSeed = 16;
constexpr int kLevel = 16;
constexpr int kChains = 60;
// The stored game that fills the pools before the same sixty-chain field is measured.
constexpr int kPoolingChains = 480;
// The stored chains stand crowded where the snapshot put them; the first seconds of play take
// and merge a lot and grow the pools once. The warm-up runs past that.
constexpr int kMinimumWarmup = 600;
constexpr int kMinimumFrames = 3000;
// Frames per continue of the stored game; the first ones (the overlaps' takes and their merge
// flights) are timed apart, as the crowded figure.
constexpr int kEpisodeFrames = 300;
constexpr int kSettleFrames = 30;

// The sample snapshot's chains, which keep their balls anywhere near the middle, put on their
// tracks as the game would show them: a track's chains spread evenly along it, each ball at its
// place behind the head (folded back at the start wall), and the resting player lined up
// leftward above the field. Chains still overlap where a track holds more than fits.
struct Lane {
    Vector3 u;       // the direction of travel
    Vector3 middle;  // where the track crosses the field's centre line
    float span;      // the track's length
};

Lane LaneOf(const BallOwnerData& chain) {
    const float ratio = InGame_Imp::GetScaleRatio(kLevel);
    const float width = InGame_Imp::GetStageWidth_ByPower(kLevel);
    const float height = InGame_Imp::GetStageHeight_ByPower(kLevel);
    const Vector3 u = chain._moveDir == MoveDirection::LEFT    ? Vector3::left()
                      : chain._moveDir == MoveDirection::RIGHT ? Vector3::right()
                      : chain._moveDir == MoveDirection::UP    ? Vector3::up()
                                                               : Vector3::down();
    switch (chain._trackIndex) {
        case TrackIndex::HORIZONTAL_DOWN:
            return {u, Vector3::up() * (ratio * InGame_Imp::_HorizontalLine_Down_Y_Default()),
                    width};
        case TrackIndex::HORIZONTAL_UP:
            return {u, Vector3::up() * (ratio * InGame_Imp::_HorizontalLine_Up_Y_Default()), width};
        case TrackIndex::VERTICAL_LEFT:
            return {u, Vector3::right() * (ratio * InGame_Imp::_VerticalLine_Left_X_Default()),
                    height};
        case TrackIndex::VERTICAL_RIGHT:
            return {u, Vector3::right() * (ratio * InGame_Imp::_VerticalLine_Right_X_Default()),
                    height};
        default:
            return {u, Vector3(), width};
    }
}

// Calls place(ball, distance behind the head) for every ball of the chain, head first.
template <class Place>
void ForEachBehind(BallOwnerData& chain, Place place) {
    float behind = 0.0f;
    for (size_t i = 0; i < chain._ballData_List.size(); ++i) {
        if (i > 0) {
            behind += InGame_Imp::GetBallRadius_ByPower(chain._ballData_List[i - 1]->_power) +
                      InGame_Imp::GetBallRadius_ByPower(chain._ballData_List[i]->_power) +
                      InGame_Imp::_BallGap();
        }
        place(*chain._ballData_List[i], behind);
    }
}

// The k-th of n chains on its track: its head at the far end of the k-th n-th of the track.
void PlaceOnTrack(BallOwnerData& chain, int k, int n) {
    const Lane lane = LaneOf(chain);
    const float head = InGame_Imp::GetBallRadius_ByPower(chain._ballData_List[0]->_power);
    const float start = head - lane.span / 2.0f;
    const float slot = lane.span / static_cast<float>(n);
    chain._moveDistance = -lane.span / 2.0f + static_cast<float>(k + 1) * slot - head;
    ForEachBehind(chain, [&](BallData& ball, float behind) {
        const float along = chain._moveDistance - behind;
        ball.Set_position(lane.middle + lane.u * (along < start ? 2.0f * start - along : along));
    });
}

void PlaceResting(BallOwnerData& player) {
    const int head = player._ballData_List[0]->_power;
    const float reach = InGame_Imp::GetStageHeight_ByPower(kLevel) / 2.0f +
                        InGame_Imp::GetScaleRatio(kLevel) * InGame_Imp::_LineWidth_Default() +
                        InGame_Imp::GetBallRadius_ByPower(head);
    ForEachBehind(player, [&](BallData& ball, float behind) {
        ball.Set_position(Vector3::up() * reach + Vector3::left() * behind);
    });
}

std::shared_ptr<PlayStatus> FieldSnapshot(int chains = kChains) {
    std::shared_ptr<PlayStatus> status = SaveSamples::Snapshot(kLevel, chains);
    PlaceResting(*status->_playerData);
    std::vector<std::vector<BallOwnerData*>> tracks(6);  // by TrackIndex
    for (const std::shared_ptr<BallOwnerData>& chain : status->_enemyData_List) {
        tracks[static_cast<size_t>(chain->_trackIndex)].push_back(chain.get());
    }
    for (const std::vector<BallOwnerData*>& track : tracks) {
        for (size_t k = 0; k < track.size(); ++k) {
            PlaceOnTrack(*track[k], static_cast<int>(k), static_cast<int>(track.size()));
        }
    }
    return status;
}

bool WriteSaves(const std::string& directory, int chains) {
    SaveData_PlayStatus play;
    play._playStatus = FieldSnapshot(chains);
    return SaveSamples::WriteAll(directory, kLevel, chains) &&
           SaveFile::Store(directory + "/p", play);
}

// Everything on the field that changes when something happens. Two equal signatures around a
// frame, with no merge flight and no activation running, make a frame without events.
struct FieldSignature {
    const GameState* state = nullptr;
    int level = 0;
    float score = 0.0f;
    int createCount = 0;
    PlayerMoveState moveState = PlayerMoveState::STAY_DOWN;
    size_t chains = 0;
    uint64_t balls = 0;  // every chain's ball count, folded in list order
    size_t sounds = 0;
    int64_t snapshotStamp = 0;  // the snapshot file's modification time and size
    bool busy = false;          // merge flights in the air or spawned chains being shown

    bool operator==(const FieldSignature&) const = default;
};

class GameRig : private HostPlatform {
public:
    // Draws into `window` when given one; otherwise the frame has no rendering at all. The game
    // launches into a stored game of `launchChains` chains; every continue after that is of
    // the sixty-chain one.
    explicit GameRig(BenchWindow* window, int launchChains = kChains)
        : _launchChains(launchChains),
          _directory(TemporaryDirectory::Create("plimbo-bench-game-")),
          _host(_system),
          _audio(_host.clock()),
          _loop(static_cast<HostPlatform&>(*this)),
          _window(window) {}
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    ~GameRig() override {
        // The scene goes first: its sources and objects still reach the backends.
        RoutineRunner::Clear();
        Scene::Clear();
        _renderer.reset();
        Audio::Install(nullptr);
        System::Install(nullptr);
        InGame_Imp::_CurrentLevel = 1;
    }

    bool Open(std::string& error) {
        if (!_directory || !WriteSaves(_directory->path(), _launchChains)) {
            error = "cannot write the level-16 save files into a temporary directory";
            return false;
        }
        _snapshotPath = _directory->path() + "/p";
        _system.SetDataDirectory(_directory->path());
        System::Install(&_system);
        Audio::Install(&_audio);
        RoutineRunner::Clear();
        Scene::Clear();
        TimeControl::Reset();
        Random::SetGlobalSeed(kSeed);
        if (_window != nullptr) {
            _renderer = std::make_unique<SceneRenderer>(_window->renderer());
        }
        BuildMainScene();
        _loop.Start();
        _loop.RunFrame();  // the first frame delivers the focus and continues the stored game
        PressResume();
        const InGame_Imp* game = InGame_Imp::_instance;
        if (game == nullptr || game->_playManager == nullptr || game->_state == nullptr ||
            game->_state != game->_state_OnPlay.get()) {
            error = "the stored game did not continue into play";
            return false;
        }
        return true;
    }

    // The continued game comes back under the pause pop-up: RESUME, as a player would, once it
    // stands open, then frames until it has closed.
    void PressResume() {
        PopUpController_Imp* popUps = PopUpController_Imp::_instance;
        if (popUps == nullptr || PopUpController::_currentPopUp != popUps->_pause) {
            return;
        }
        for (int i = 0; i < kPopUpFrames && PopUpController::_thread_Director.IsSet(); ++i) {
            _loop.RunFrame();
        }
        static_cast<PopUp_Pause*>(popUps->_pause)->ButtonResponse_Resume();
        for (int i = 0; i < kPopUpFrames && PopUpController::_IsPopUpOpened(); ++i) {
            _loop.RunFrame();
        }
    }

    // Continues the stored level-16 game afresh, as a relaunch would.
    void Continue() {
        UserData::Set_PlayStatus(FieldSnapshot());
        Main::Set_Continue();
    }

    void RunFrame() {
        _frameStart = Clock::now();
        _allocStart = AllocCounter::Now();
        _loop.RunFrame();
    }

    // Frames present stage by stage into `into` while it is set.
    void SetStaged(std::vector<PresentStages>* into) { _staged = into; }

    // The last frame's game work (up to the render call) and its allocations on this thread.
    double workMs() const { return Milliseconds(_workEnd - _frameStart); }
    int64_t workAllocations() const { return _workAllocations; }
    // The last frame's drawing, before the present hands it to the driver.
    double drawMs() const { return Milliseconds(_drawEnd - _workEnd); }
    bool inPlay() const {
        const InGame_Imp* game = InGame_Imp::_instance;
        return game != nullptr && game->_state == game->_state_OnPlay.get();
    }
    size_t chains() const { return AllChains().size(); }
    size_t balls() const {
        size_t n = 0;
        for (const BallOwner* chain : AllChains()) {
            n += chain->_ball_List.size();
        }
        return n;
    }
    // The balls the pool has made so far: those on the field and those on stand-by.
    size_t ballsMade() const {
        const auto waiting = ObjectPool::_objectList_ByType_Dic.find(typeid(Ball));
        return balls() +
               (waiting != ObjectPool::_objectList_ByType_Dic.end() ? waiting->second.size() : 0);
    }

    FieldSignature Signature() const {
        const InGame_Imp& game = *InGame_Imp::_instance;
        const PlayManager& manager = *game._playManager;
        FieldSignature s;
        s.state = game._state;
        s.level = InGame_Imp::_CurrentLevel;
        s.score = game._Score_Current();
        s.createCount = manager._createCount;
        s.moveState = manager._moveState;
        for (const BallOwner* chain : AllChains()) {
            s.balls = s.balls * 31 + chain->_ball_List.size();
            ++s.chains;
        }
        s.sounds = static_cast<size_t>(_audio.playCount());
        struct stat file {};
        if (stat(_snapshotPath.c_str(), &file) == 0) {
            s.snapshotStamp = static_cast<int64_t>(file.st_mtim.tv_sec) * 1'000'000'000 +
                              file.st_mtim.tv_nsec + file.st_size;
        }
        s.busy =
            !BallMergeDirector::_thread_List.IsEmpty() || !manager._thread_Generate_List.IsEmpty();
        return s;
    }

private:
    // The player first, then every other chain.
    std::vector<const BallOwner*> AllChains() const {
        const PlayManager& manager = *InGame_Imp::_instance->_playManager;
        std::vector<const BallOwner*> all;
        if (manager._ballOwner_Player != nullptr) {
            all.push_back(manager._ballOwner_Player);
        }
        all.insert(all.end(), manager._ballOwner_Enemy_List.begin(),
                   manager._ballOwner_Enemy_List.end());
        return all;
    }

    void PumpEvents(FrameInput& input) override {
        if (_window != nullptr) {
            _window->PumpEvents();
        }
        _host.PumpEvents(input);
    }
    int64_t FrameTicks() override { return _host.FrameTicks(); }
    bool Suspended() const override { return _host.Suspended(); }

    // As the desktop host draws: the letterboxed picture and its bars, every frame.
    void Render() override {
        _workEnd = Clock::now();
        _workAllocations = AllocCounter::Since(_allocStart).mainThread;
        if (_renderer == nullptr) {
            return;
        }
        SDL_Renderer* sdl = _window->renderer();
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdl, &width, &height);
        SDL_RenderSetViewport(sdl, nullptr);
        _renderer->Build(FitLogicalScreen(width, height));
        _renderer->SubmitWindow();
        _drawEnd = Clock::now();
    }
    void EndFrame() override {
        if (_window != nullptr && _staged != nullptr) {
            _staged->push_back(_window->PresentInStages());
        } else if (_window != nullptr) {
            _window->Present();
        }
    }

    int _launchChains;
    std::optional<TemporaryDirectory> _directory;
    std::string _snapshotPath;
    HeadlessSystem _system;  // 1080 x 1920, the desktop's logical screen
    HeadlessHost _host;
    HeadlessAudio _audio;
    HostLoop _loop;
    BenchWindow* _window;
    std::vector<PresentStages>* _staged = nullptr;
    std::unique_ptr<SceneRenderer> _renderer;
    Clock::time_point _frameStart;
    Clock::time_point _workEnd;
    Clock::time_point _drawEnd;
    AllocCounts _allocStart;
    int64_t _workAllocations = 0;
};

// What a run of measured frames saw.
struct FrameSamples {
    std::vector<double> work;        // ms of game work, every frame
    std::vector<double> frame;       // ms of the whole frame
    std::vector<double> draw;        // ms of drawing, up to the present
    std::vector<double> quiet;       // ms of game work, frames without events
    std::vector<double> quietFrame;  // ms of the whole frame, frames without events
    int64_t quietAllocations = 0;
    int64_t eventAllocations = 0;
    int quietAllocatingFrames = 0;
    std::vector<double> crowded;  // ms of game work in the first frames after a continue
    std::vector<double> crowdedChains;
    int eventFrames = 0;
    int episodes = 0;
    std::vector<double> chains;  // on the field, after each frame
    std::vector<double> balls;
    bool stayedInPlay = true;
    size_t ballsMade = 0;  // by the pool, at the end

    // Another run's frames after these.
    void Append(const FrameSamples& more) {
        for (auto series :
             {&FrameSamples::work, &FrameSamples::frame, &FrameSamples::draw, &FrameSamples::quiet,
              &FrameSamples::quietFrame, &FrameSamples::crowded, &FrameSamples::crowdedChains,
              &FrameSamples::chains, &FrameSamples::balls}) {
            (this->*series)
                .insert((this->*series).end(), (more.*series).begin(), (more.*series).end());
        }
        quietAllocations += more.quietAllocations;
        eventAllocations += more.eventAllocations;
        quietAllocatingFrames += more.quietAllocatingFrames;
        eventFrames += more.eventFrames;
        episodes += more.episodes;
        stayedInPlay = stayedInPlay && more.stayedInPlay;
        ballsMade = std::max(ballsMade, more.ballsMade);
    }
};

// One frame, filed as quiet or as an event frame by what changed on the field around it.
void Record(GameRig& rig, FieldSignature& before, FrameSamples& s) {
    const Clock::time_point start = Clock::now();
    rig.RunFrame();
    s.frame.push_back(Milliseconds(Clock::now() - start));
    s.work.push_back(rig.workMs());
    s.draw.push_back(rig.drawMs());
    const FieldSignature after = rig.Signature();
    if (after == before && !after.busy) {
        s.quiet.push_back(rig.workMs());
        s.quietFrame.push_back(s.frame.back());
        s.quietAllocations += rig.workAllocations();
        s.quietAllocatingFrames += rig.workAllocations() > 0 ? 1 : 0;
    } else {
        ++s.eventFrames;
        s.eventAllocations += rig.workAllocations();
    }
    s.chains.push_back(static_cast<double>(after.chains));
    s.balls.push_back(static_cast<double>(rig.balls()));
    s.stayedInPlay = s.stayedInPlay && rig.inPlay();
    before = after;
}

FrameSamples Measure(GameRig& rig, const BenchOptions& options) {
    for (int i = 0; i < std::max(options.warmup, kMinimumWarmup); ++i) {
        rig.RunFrame();
    }
    FrameSamples s;
    const auto frames = static_cast<size_t>(std::max(options.frames, kMinimumFrames));
    for (auto* series :
         {&s.work, &s.frame, &s.draw, &s.quiet, &s.quietFrame, &s.chains, &s.balls}) {
        series->reserve(frames);
    }
    while (s.work.size() < frames) {
        rig.Continue();
        ++s.episodes;
        for (int i = 0; i < kSettleFrames; ++i) {
            rig.RunFrame();
            s.crowded.push_back(rig.workMs());
            s.crowdedChains.push_back(static_cast<double>(rig.chains()));
        }
        FieldSignature before = rig.Signature();
        for (int i = 0; i < kEpisodeFrames && s.work.size() < frames; ++i) {
            Record(rig, before, s);
        }
    }
    s.ballsMade = rig.ballsMade();
    return s;
}

double PerFrame(int64_t total, size_t frames) {
    return frames == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(frames);
}

// The notes both benchmarks give: the field, the frames and whether the game stayed in play.
std::string Spread(const std::vector<double>& v) {
    const auto [fewest, most] = std::minmax_element(v.begin(), v.end());
    const auto n = [](double x) { return std::to_string(std::lround(x)); };
    return v.empty()
               ? "none"
               : "median " + n(SampleStats::Of(v).median) + ", " + n(*fewest) + ".." + n(*most);
}

std::vector<std::pair<std::string, std::string>> FieldNotes(const FrameSamples& s) {
    const auto n = [](auto v) { return std::to_string(v); };
    return {{"field", "level " + n(kLevel) + ", continued from a snapshot of " + n(kChains) +
                          " chains (seed " + n(kSeed) + "), no taps"},
            {"episodes",
             n(s.episodes) + " continues, " + n(kSettleFrames) + " frames after each timed apart"},
            {"chains", Spread(s.chains) + " over the measured frames; " + Spread(s.crowdedChains) +
                           " in the frames after a continue"},
            {"balls", Spread(s.balls) + " over the measured frames"},
            {"frames", n(s.work.size()) + " measured, " + n(s.eventFrames) + " with events, " +
                           n(s.quiet.size()) + " without"},
            {"in play", s.stayedInPlay ? "throughout" : "no: the game ended while measuring"}};
}

// The frames of a rig that launches into a stored game of `launchChains` chains.
bool MeasureLaunch(int launchChains, const BenchOptions& options, FrameSamples& into,
                   std::string& error) {
    GameRig rig(nullptr, launchChains);
    if (!rig.Open(error)) {
        return false;
    }
    into.Append(Measure(rig, options));
    return true;
}

double Ratio(double a, double b) {
    return b > 0.0 ? a / b : 0.0;
}

BenchResult RunWork(const BenchOptions& options) {
    BenchResult result;
    // Rounds alternate the two launches, so that a drift of the machine's load touches both.
    FrameSamples s;
    FrameSamples pooled;
    for (int round = 0; round < std::max(options.rounds, 1); ++round) {
        if (!MeasureLaunch(kChains, options, s, result.error) ||
            !MeasureLaunch(kPoolingChains, options, pooled, result.error)) {
            result.ok = false;
            return result;
        }
    }
    const SampleStats work = SampleStats::Of(s.work);
    const SampleStats quiet = SampleStats::Of(s.quiet);
    const double pooledMedian = SampleStats::Of(pooled.work).median;
    const double pooledQuiet = SampleStats::Of(pooled.quiet).median;
    result.metrics = {
        {"median", work.median, "ms per frame (game work)"},
        {"p99", work.p99, "ms per frame (game work)"},
        {"median_quiet", quiet.median, "ms per frame without events"},
        {"p99_quiet", quiet.p99, "ms per frame without events"},
        {"allocations_quiet", PerFrame(s.quietAllocations, s.quiet.size()),
         "per frame without events"},
        {"allocations_events", PerFrame(s.eventAllocations, static_cast<size_t>(s.eventFrames)),
         "per frame with events"},
        {"quiet_frames_allocating", static_cast<double>(s.quietAllocatingFrames), "frames"},
        {"event_frames", static_cast<double>(s.eventFrames), "frames"},
        {"median_crowded", SampleStats::Of(s.crowded).median,
         "ms per frame, first frames after a continue (not in median)"},
        {"chains_median", SampleStats::Of(s.chains).median, "chains on the field"},
        {"median_pooled", pooledMedian,
         "ms per frame (game work), the same field after a launch on " +
             std::to_string(kPoolingChains) + " chains"},
        {"median_quiet_pooled", pooledQuiet, "ms per frame without events, likewise"},
        {"allocations_quiet_pooled", PerFrame(pooled.quietAllocations, pooled.quiet.size()),
         "per frame without events, likewise"},
        {"chains_median_pooled", SampleStats::Of(pooled.chains).median, "chains on the field"},
        {"pooled_ratio", Ratio(pooledMedian, work.median),
         "median_pooled / median: work beside the pools' high-water mark"},
        {"pooled_ratio_quiet", Ratio(pooledQuiet, quiet.median),
         "median_quiet_pooled / median_quiet"},
    };
    result.targets = {{"allocations_quiet", 0.0}, {"pooled_ratio", 1.2}};
    result.notes = FieldNotes(s);
    result.notes.push_back(
        {"pools", std::to_string(s.ballsMade) + " balls made after a launch on " +
                      std::to_string(kChains) + " chains, " + std::to_string(pooled.ballsMade) +
                      " after one on " + std::to_string(kPoolingChains)});
    result.notes.push_back(
        {"pooled field", "balls " + Spread(pooled.balls) + ", chains " + Spread(pooled.chains) +
                             " over " + std::to_string(pooled.work.size()) + " measured frames"});
    return result;
}

// The window the desktop game would open on this display: its share of the usable height,
// in the logical screen's shape.
SDL_Rect GameWindowSize() {
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const SDL_Point size = WindowSize::Initial(usable.h);
    return {0, 0, size.x, size.y};
}

// A window on a real display: SDL's "offscreen" and "dummy" drivers show nothing.
bool OnDisplay(const BenchWindow& window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_RenderGetWindow(window.renderer()) != nullptr && driver != nullptr &&
           std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

// The floor of a frame in this window: clear it and present it, nothing else.
std::vector<double> ClearAndPresent(BenchWindow& window, int frames) {
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        window.PumpEvents();
        SDL_SetRenderDrawColor(window.renderer(), 16, 16, 16, 255);
        SDL_RenderClear(window.renderer());
        window.Present();
        ms.push_back(Milliseconds(Clock::now() - start));
    }
    return ms;
}

// Where the time of a present goes: a pass of its own after the timed frames, a few continues
// of the game, then as many clears of the window.
struct StagedPresents {
    std::vector<PresentStages> game;
    std::vector<PresentStages> floor;
};

StagedPresents MeasureStages(GameRig& rig, BenchWindow& window) {
    constexpr int kEpisodes = 3;
    StagedPresents stages;
    for (int e = 0; e < kEpisodes; ++e) {
        rig.Continue();
        for (int i = 0; i < kSettleFrames; ++i) {
            rig.RunFrame();
        }
        rig.SetStaged(&stages.game);
        for (int i = 0; i < kEpisodeFrames; ++i) {
            rig.RunFrame();
        }
        rig.SetStaged(nullptr);
    }
    for (size_t i = 0; i < stages.game.size(); ++i) {
        window.PumpEvents();
        SDL_SetRenderDrawColor(window.renderer(), 16, 16, 16, 255);
        SDL_RenderClear(window.renderer());
        stages.floor.push_back(window.PresentInStages());
    }
    return stages;
}

double MedianOf(const std::vector<PresentStages>& stages, double PresentStages::*stage) {
    std::vector<double> ms;
    ms.reserve(stages.size());
    for (const PresentStages& s : stages) {
        ms.push_back(s.*stage);
    }
    return SampleStats::Of(std::move(ms)).median;
}

BenchResult RunRender(const BenchOptions& options) {
    BenchResult result;
    BenchWindow window;
    const SDL_Rect size = GameWindowSize();
    const bool opened = window.Open(size.w, size.h);
    if (!opened || !OnDisplay(window)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string why = !opened ? window.error()
                                        : std::string("SDL's video driver is \"") +
                                              (driver != nullptr ? driver : "none") + "\"";
        result.notes = {{"skipped", "no display (" + why + "); run it under one, e.g. Xvfb"}};
        return result;
    }
    GameRig rig(&window);
    if (!rig.Open(result.error)) {
        result.ok = false;
        return result;
    }
    // The floor before and after the game's frames, so that a drift of the machine's load
    // touches both.
    std::vector<double> floor = ClearAndPresent(window, std::max(options.frames, 300) / 2);
    const double loadBefore = LoadAverage();
    const FrameSamples s = Measure(rig, options);
    const double loadAfter = LoadAverage();
    const std::vector<double> floorAfter =
        ClearAndPresent(window, std::max(options.frames, 300) / 2);
    floor.insert(floor.end(), floorAfter.begin(), floorAfter.end());
    const StagedPresents stages = MeasureStages(rig, window);
    const SampleStats frame = SampleStats::Of(s.frame);
    const SampleStats quiet = SampleStats::Of(s.quiet);
    const SampleStats work = SampleStats::Of(s.work);
    const double quietFrame = SampleStats::Of(s.quietFrame).median;
    const double clearPresent = SampleStats::Of(floor).median;
    const auto over = static_cast<double>(
        std::count_if(s.frame.begin(), s.frame.end(), [](double ms) { return ms > 33.0; }));
    result.metrics = {
        {"frame_median", frame.median, "ms per frame (game work, drawing, present)"},
        {"frame_p99", frame.p99, "ms per frame (game work, drawing, present)"},
        {"work_median", work.median, "ms per frame (game work)"},
        {"draw_median", SampleStats::Of(s.draw).median, "ms per frame (drawing, before present)"},
        {"work_median_quiet", quiet.median, "ms per frame without events (game work)"},
        {"chains_median", SampleStats::Of(s.chains).median, "chains on the field"},
        {"quiet_frame_median", quietFrame, "ms per frame without events (whole frame)"},
        {"clear_present_median", clearPresent, "ms per frame, clear and present of this window"},
        {"quiet_ratio", Ratio(quietFrame, clearPresent), "quiet frame / clear and present"},
        {"frames_over_33ms", over, "frames longer than two 60 Hz frames"},
        {"frames_over_33ms_share", Ratio(over, static_cast<double>(s.frame.size())),
         "of the measured frames"},
        {"load_average", 0.5 * (loadBefore + loadAfter), "the machine's, 1 min, while measuring"},
        {"present_submit_median", MedianOf(stages.game, &PresentStages::submit),
         "ms, the driver takes the frame's commands (on the game's thread)"},
        {"present_draw_median", MedianOf(stages.game, &PresentStages::draw),
         "ms, the driver finishes drawing them"},
        {"present_show_median", MedianOf(stages.game, &PresentStages::show),
         "ms, the frame goes to the window"},
        {"floor_submit_median", MedianOf(stages.floor, &PresentStages::submit),
         "ms, the same for a clear of the window"},
        {"floor_draw_median", MedianOf(stages.floor, &PresentStages::draw), "ms"},
        {"floor_show_median", MedianOf(stages.floor, &PresentStages::show), "ms"},
    };
    result.targets = {{"frames_over_33ms", 0.0}, {"quiet_ratio", 2.0}};
    result.notes = FieldNotes(s);
    result.notes.insert(
        result.notes.begin(),
        {{"renderer", window.description() + ", vsync off"},
         {"window", std::to_string(size.w) + "x" + std::to_string(size.h)},
         {"cores", std::to_string(CoresAvailable()) + " available to this process"},
         {"stages", std::to_string(stages.game.size()) +
                        " frames presented stage by stage after the timed ones, then as many "
                        "clears; waiting on each stage slows these frames a little"}});
    return result;
}

const bool registeredWork = BenchRegistry::Add(
    {"game.frame",
     "the real game's work per frame (fixed steps, update, late update; no rendering) on a "
     "continued level-16 field of 60 chains, also after a launch on 480 that filled the pools",
     RunWork});
const bool registeredRender = BenchRegistry::Add(
    {"game.frame.render",
     "a whole frame of the real game on that field, drawn in a window with the OpenGL driver",
     RunRender});
}  // namespace
