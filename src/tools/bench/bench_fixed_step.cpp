// fixed.step: what one fixed step of a crowded field costs: every chain's movement task, the
// balls' record updates, then the contact pass. 300 balls in 40 chains bounce on the two side
// vertical and the three horizontal tracks of a high level, where the field is wide enough to
// hold them; the vertical chains make the contact pass's sweep along x work hardest.
//
// Chains meet, so some steps take balls, merge and kill chains: those are events, and may
// allocate (a taken ball's handlers, the merge director's flights). A step is an event step
// when a chain reported a take or a death in it. After an event the field is laid out again
// (outside the measurement), every lane shifted a little further along its track, so every
// measured step sees 300 balls in 40 chains and the episodes cover turns and crossings in
// many phases. Turns are not events: a turn's new task comes from the frame pool.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "Benchmark.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "game/Ball.h"
#include "game/BallMergeDirector.h"
#include "game/BallOwner.h"
#include "game/InGame_Imp.h"
#include "look/ColorSet.h"
#include "look/MaterialHolder_Imp.h"
#include "look/ObjectPool_Imp.h"
#include "scene/BallOwnerTemplate.h"
#include "scene/BallTemplate.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kLevel = 400;  // stage 981.6 x 809.82
constexpr int kChains = 40;
constexpr int kBalls = 300;
constexpr int kChainsPerTrack = kChains / 5;

float CentreLine() {
    return 0.0f;
}

struct TrackLane {
    TrackIndex track;
    OwnerType type;
    MoveDirection dir;
    Vector3 u;        // the direction of travel
    float (*line)();  // where the track crosses the other axis
};
const TrackLane kLanes[] = {
    {TrackIndex::HORIZONTAL_DOWN, OwnerType::HORIZONTAL, MoveDirection::LEFT, Vector3::left(),
     &InGame_Imp::_HorizontalLine_Down_Y_Current},
    {TrackIndex::HORIZONTAL_CENTER, OwnerType::HORIZONTAL, MoveDirection::RIGHT, Vector3::right(),
     &CentreLine},
    {TrackIndex::HORIZONTAL_UP, OwnerType::HORIZONTAL, MoveDirection::LEFT, Vector3::left(),
     &InGame_Imp::_HorizontalLine_Up_Y_Current},
    {TrackIndex::VERTICAL_LEFT, OwnerType::VERTICAL, MoveDirection::DOWN, Vector3::down(),
     &InGame_Imp::_VerticalLine_Left_X_Current},
    {TrackIndex::VERTICAL_RIGHT, OwnerType::VERTICAL, MoveDirection::UP, Vector3::up(),
     &InGame_Imp::_VerticalLine_Right_X_Current},
};

// Chains of 8 balls ([8 .. 1]) and of 7 ([7 .. 1]): 20 x 8 + 20 x 7 = 300. A lane's chains
// share one speed, or its faster chains lead, so none catches up with the one ahead.
int HeadPower(int chain) {
    const int lane = chain / kChainsPerTrack;
    const bool leading = chain % kChainsPerTrack >= kChainsPerTrack / 2;
    return lane < 2 || (lane == 2 && leading) ? 8 : 7;
}

// How far behind the head each ball of a chain [head .. 1] stands.
std::vector<float> Behind(int head) {
    std::vector<float> behind{0.0f};
    for (int power = head; power > 1; --power) {
        behind.push_back(behind.back() + InGame_Imp::GetBallRadius_ByPower(power) +
                         InGame_Imp::GetBallRadius_ByPower(power - 1) + InGame_Imp::_BallGap());
    }
    return behind;
}

// The chains of a lane stand evenly along its leg, the first one at least a whole chain in, so
// no body is folded at the start wall, and each ball stands on its place behind the head. The
// phase, a fraction in [0, 1), moves the whole lane that part of a slot along.
std::shared_ptr<BallOwnerData> Record(int chain, float phase) {
    const TrackLane& lane = kLanes[chain / kChainsPerTrack];
    const int head = HeadPower(chain);
    const std::vector<float> behind = Behind(head);
    const float longest = Behind(8).back();
    const bool vertical = lane.type == OwnerType::VERTICAL;
    const float span =
        vertical ? InGame_Imp::_StageHeight_Current() : InGame_Imp::_StageWidth_Current();
    const float room = span - 2.0f * InGame_Imp::GetBallRadius_ByPower(head) - longest;
    const float slot = room / kChainsPerTrack;
    const float along = longest + (static_cast<float>(chain % kChainsPerTrack) + phase) * slot;
    auto record = std::make_shared<BallOwnerData>(lane.type, head, lane.track, lane.dir, Vector3(),
                                                  chain + 1);
    record->_moveDistance += along;
    const Vector3 line = vertical ? Vector3(lane.line(), 0, 0) : Vector3(0, lane.line(), 0);
    record->_ballData_List.clear();
    for (int i = 0; i < head; ++i) {
        const float distance = record->_moveDistance - behind[static_cast<size_t>(i)];
        record->_ballData_List.push_back(
            std::make_shared<BallData>(head - i, line + lane.u * distance));
    }
    return record;
}

class Field {
public:
    Field() {
        Scene::Clear();
        _previousLevel = InGame_Imp::_CurrentLevel;
        InGame_Imp::_CurrentLevel = kLevel;
        ColorSet::Initialize();
        GameObject* holders = GameObject::Create("Holders");
        holders->AddComponent<MaterialHolder_Imp>();
        auto* pool = holders->AddComponent<ObjectPool_Imp>();
        pool->_template_Ball = {typeid(Ball), BallPrefab()};
        pool->_template_BallOwner = {typeid(BallOwner), BallOwnerPrefab()};
        MaterialHolder::Initialize();
        ObjectPool::Initialize();
        GameObject::Create("BallMergeDirector")->AddComponent<BallMergeDirector>();
        BallMergeDirector::Initialize();
        _root = &GameObject::Create("PlayManager")->transform();
        for (int i = 0; i < kChains; ++i) {
            _chains.push_back(ObjectPool::GetObject<BallOwner>(_root));
        }
        LayOut();
    }

    ~Field() {
        BallMergeDirector::Reset();
        Scene::Clear();
        InGame_Imp::_CurrentLevel = _previousLevel;
    }

    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // One fixed step; returns when the chains' part ended and the contact pass began.
    Clock::time_point Step() {
        for (BallOwner* chain : _chains) {
            chain->FixedMoveNext();
        }
        const Clock::time_point chainsDone = Clock::now();
        Physics::RunContactPass();
        return chainsDone;
    }

    // Takes and deaths so far.
    int64_t Events() const { return _events; }
    // Arrivals at a wall so far.
    int64_t Turns() const { return _turns; }

    // Lays the field out again once it has lost a ball or a chain.
    bool Restore() {
        if (BallsInChains() == kBalls && ChainsAlive() == kChains) {
            return false;
        }
        LayOut();
        return true;
    }

    int BallsInChains() const {
        int n = 0;
        for (const BallOwner* chain : _chains) {
            n += static_cast<int>(chain->_ball_List.size());
        }
        return n;
    }

private:
    int ChainsAlive() const {
        return static_cast<int>(
            std::count_if(_chains.begin(), _chains.end(),
                          [](const BallOwner* c) { return !c->_ball_List.empty(); }));
    }

    // Golden-ratio steps spread the phases of successive episodes evenly; vertical lanes start
    // a quarter slot on, clear of the horizontal tracks they cross.
    void LayOut() {
        const float horizontal = std::fmod(static_cast<float>(_layouts) * 0.618034f, 1.0f);
        const float vertical = std::fmod(static_cast<float>(_layouts) * 0.381966f + 0.25f, 1.0f);
        ++_layouts;
        BallMergeDirector::Reset();
        for (int i = 0; i < kChains; ++i) {
            BallOwner* chain = _chains[static_cast<size_t>(i)];
            chain->ClearChild();
            const bool isVertical = kLanes[i / kChainsPerTrack].type == OwnerType::VERTICAL;
            const Action<BallOwner*> count = [this](BallOwner*) { ++_events; };
            const Action<BallOwner*> turn = [this](BallOwner*) { ++_turns; };
            chain->Initialize(Record(i, isVertical ? vertical : horizontal), nullptr, turn, count,
                              count);
            chain->gameObject().SetActive(true);
            chain->PingPongMove(chain->_moveDir());
        }
    }

    int _layouts = 0;
    int _previousLevel = 1;
    Transform* _root = nullptr;
    std::vector<BallOwner*> _chains;
    int64_t _events = 0;
    int64_t _turns = 0;
};

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The first turns and folds grow the task pool and the contact buffers once; the warm-up runs
// past them so that the measured steps show the steady state.
constexpr int kMinimumWarmup = 1500;

struct Samples {
    std::vector<double> step, chains, contacts, quiet;
};

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    Field field;
    const int warmup = std::max(options.warmup, kMinimumWarmup);
    for (int i = 0; i < warmup; ++i) {
        static_cast<void>(field.Step());
        field.Restore();
    }
    Samples samples;
    const int64_t turnsBefore = field.Turns();
    int64_t quietAllocations = 0;
    int eventSteps = 0;
    int layouts = 0;
    for (int i = 0; i < options.frames; ++i) {
        const int64_t eventsBefore = field.Events();
        const AllocCounts start = AllocCounter::Now();
        const Clock::time_point begin = Clock::now();
        const Clock::time_point chainsDone = field.Step();
        const Clock::time_point end = Clock::now();
        const AllocCounts made = AllocCounter::Since(start);
        const double us = Microseconds(end - begin);
        samples.step.push_back(us);
        samples.chains.push_back(Microseconds(chainsDone - begin));
        samples.contacts.push_back(Microseconds(end - chainsDone));
        if (field.Events() == eventsBefore) {
            samples.quiet.push_back(us);
            quietAllocations += made.mainThread;
        } else {
            ++eventSteps;
        }
        layouts += field.Restore() ? 1 : 0;
    }
    const SampleStats step = SampleStats::Of(samples.step);
    const double quietSteps =
        samples.quiet.empty() ? 1.0 : static_cast<double>(samples.quiet.size());
    result.metrics = {
        {"median", step.median, "us per step"},
        {"p99", step.p99, "us per step"},
        {"median_chains", SampleStats::Of(samples.chains).median,
         "us per step (movement, records)"},
        {"median_contacts", SampleStats::Of(samples.contacts).median, "us per step (contact pass)"},
        {"median_quiet", SampleStats::Of(samples.quiet).median, "us per step without events"},
        {"allocations_quiet", static_cast<double>(quietAllocations) / quietSteps,
         "per step without events"},
        {"event_steps", static_cast<double>(eventSteps), "steps"},
        {"turns", static_cast<double>(field.Turns() - turnsBefore), "arrivals at a wall"},
    };
    result.notes = {
        {"field", std::to_string(kBalls) + " balls in " + std::to_string(kChains) +
                      " bouncing chains at level " + std::to_string(kLevel)},
        {"steps", std::to_string(warmup) + " warm-up, " + std::to_string(options.frames) +
                      " measured, " + std::to_string(layouts) + " re-layouts"}};
    return result;
}

const bool registered = BenchRegistry::Add(
    {"fixed.step",
     "one fixed step (chain movement, ball records, contact pass) of 300 balls in 40 chains", Run});
}  // namespace
