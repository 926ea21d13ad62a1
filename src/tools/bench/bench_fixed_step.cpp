// fixed.step: what one fixed step of a crowded field costs: every chain's movement task, the
// balls' record updates, then the contact pass. 300 balls in 40 chains bounce on the two side
// vertical and the three horizontal tracks of a high level, where the field is wide enough to
// hold them. The same field is then run four and eight times as large (160 and 320 chains,
// 1,200 and 2,400 balls) on a level that much wider, so the chains stand as densely along
// their tracks: the contact pass's growth from 300 to 2,400 balls shows whether it stays near
// linear. Vertical chains share one x and horizontal ones one y, so a broad phase that sweeps
// along either axis alone tests every pair of a lane.
//
// Chains meet, so some steps take balls, merge and kill chains: those are events, and may
// allocate (a taken ball's handlers, the merge director's flights). A step is an event step
// when a chain reported a take or a death in it. After an event the field is laid out again
// (outside the measurement), every lane shifted a little further along its track, so every
// measured step sees all the field's balls in all its chains and the episodes cover turns and
// crossings in many phases. Turns are not events: a turn's new task comes from the frame pool.
// The sizes run in turn, a round at a time, so that a drift of the machine's load touches all.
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

constexpr int kTracks = 5;
constexpr int kSizes[] = {40, 160, 320};  // chains; 7.5 balls each

// A field of `chains` chains on a level ten times that: 40 chains on level 400 (stage
// 981.6 x 809.82), and as many chains per length of track on the larger ones.
struct FieldSize {
    int chains;
    int level() const { return chains * 10; }
    int chainsPerTrack() const { return chains / kTracks; }
    int balls() const { return chains * 15 / 2; }
};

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

// Chains of 8 balls ([8 .. 1]) and of 7 ([7 .. 1]), as many of each: 20 x 8 + 20 x 7 = 300
// for 40 chains. A lane's chains share one speed, or its faster chains lead, so none catches
// up with the one ahead.
int HeadPower(FieldSize size, int chain) {
    const int perTrack = size.chainsPerTrack();
    const int lane = chain / perTrack;
    const bool leading = chain % perTrack >= perTrack / 2;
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
std::shared_ptr<BallOwnerData> Record(FieldSize size, int chain, float phase) {
    const int perTrack = size.chainsPerTrack();
    const TrackLane& lane = kLanes[chain / perTrack];
    const int head = HeadPower(size, chain);
    const std::vector<float> behind = Behind(head);
    const float longest = Behind(8).back();
    const bool vertical = lane.type == OwnerType::VERTICAL;
    const float span =
        vertical ? InGame_Imp::_StageHeight_Current() : InGame_Imp::_StageWidth_Current();
    const float room = span - 2.0f * InGame_Imp::GetBallRadius_ByPower(head) - longest;
    const float slot = room / static_cast<float>(perTrack);
    const float along = longest + (static_cast<float>(chain % perTrack) + phase) * slot;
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
    explicit Field(FieldSize size) : _size(size) {
        Scene::Clear();
        _previousLevel = InGame_Imp::_CurrentLevel;
        InGame_Imp::_CurrentLevel = size.level();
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
        for (int i = 0; i < size.chains; ++i) {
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
        if (BallsInChains() == _size.balls() && ChainsAlive() == _size.chains) {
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
        for (int i = 0; i < _size.chains; ++i) {
            BallOwner* chain = _chains[static_cast<size_t>(i)];
            chain->ClearChild();
            const bool isVertical = kLanes[i / _size.chainsPerTrack()].type == OwnerType::VERTICAL;
            const Action<BallOwner*> count = [this](BallOwner*) { ++_events; };
            const Action<BallOwner*> turn = [this](BallOwner*) { ++_turns; };
            chain->Initialize(Record(_size, i, isVertical ? vertical : horizontal), nullptr, turn,
                              count, count);
            chain->gameObject().SetActive(true);
            chain->PingPongMove(chain->_moveDir());
        }
    }

    FieldSize _size;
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

// What the measured steps of one field size saw, over all rounds.
struct SizeSamples {
    std::vector<double> step, chains, contacts, quiet;
    int64_t quietAllocations = 0;
    int eventSteps = 0;
    int layouts = 0;
    int64_t turns = 0;

    double quietAllocationsPerStep() const {
        return quiet.empty()
                   ? 0.0
                   : static_cast<double>(quietAllocations) / static_cast<double>(quiet.size());
    }
};

// One round of one size: a fresh field, its warm-up, then the measured steps.
void RunRound(FieldSize size, int steps, int warmup, SizeSamples& s) {
    Field field(size);
    for (int i = 0; i < warmup; ++i) {
        static_cast<void>(field.Step());
        field.Restore();
    }
    const int64_t turnsBefore = field.Turns();
    for (int i = 0; i < steps; ++i) {
        const int64_t eventsBefore = field.Events();
        const AllocCounts start = AllocCounter::Now();
        const Clock::time_point begin = Clock::now();
        const Clock::time_point chainsDone = field.Step();
        const Clock::time_point end = Clock::now();
        const AllocCounts made = AllocCounter::Since(start);
        const double us = Microseconds(end - begin);
        s.step.push_back(us);
        s.chains.push_back(Microseconds(chainsDone - begin));
        s.contacts.push_back(Microseconds(end - chainsDone));
        if (field.Events() == eventsBefore) {
            s.quiet.push_back(us);
            s.quietAllocations += made.mainThread;
        } else {
            ++s.eventSteps;
        }
        s.layouts += field.Restore() ? 1 : 0;
    }
    s.turns += field.Turns() - turnsBefore;
}

double Median(const std::vector<double>& v) {
    return SampleStats::Of(v).median;
}

BenchResult Run(const BenchOptions& options) {
    BenchResult result;
    const int warmup = std::max(options.warmup, kMinimumWarmup);
    // Each round is cut in three, so that the sizes take turns often enough for a change of the
    // machine's load to touch them alike.
    const int rounds = std::max(options.rounds, 1) * 3;
    const int steps = std::max(options.frames / 3, 1);
    std::vector<SizeSamples> sizes(std::size(kSizes));
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            RunRound(FieldSize{kSizes[i]}, steps, warmup, sizes[i]);
        }
    }
    const SizeSamples& small = sizes.front();
    const SampleStats step = SampleStats::Of(small.step);
    result.metrics = {
        {"median", step.median, "us per step"},
        {"p99", step.p99, "us per step"},
        {"median_chains", Median(small.chains), "us per step (movement, records)"},
        {"median_contacts", Median(small.contacts), "us per step (contact pass)"},
        {"median_quiet", Median(small.quiet), "us per step without events"},
        {"allocations_quiet", small.quietAllocationsPerStep(), "per step without events"},
        {"event_steps", static_cast<double>(small.eventSteps), "steps"},
        {"turns", static_cast<double>(small.turns), "arrivals at a wall"},
    };
    for (size_t i = 1; i < sizes.size(); ++i) {
        const std::string balls = std::to_string(FieldSize{kSizes[i]}.balls());
        result.metrics.push_back({"median_" + balls, Median(sizes[i].step), "us per step"});
        result.metrics.push_back(
            {"median_contacts_" + balls, Median(sizes[i].contacts), "us per step (contact pass)"});
        result.metrics.push_back({"allocations_quiet_" + balls, sizes[i].quietAllocationsPerStep(),
                                  "per step without events"});
    }
    const double contactsSmall = Median(small.contacts);
    const std::string largest = std::to_string(FieldSize{kSizes[std::size(kSizes) - 1]}.balls());
    const std::string smallest = std::to_string(FieldSize{kSizes[0]}.balls());
    result.metrics.push_back(
        {"contacts_growth",
         contactsSmall > 0.0 ? Median(sizes.back().contacts) / contactsSmall : 0.0,
         "contact pass at " + largest + " balls / at " + smallest + " (8x the balls)"});
    result.targets = {{"contacts_growth", 10.0}};
    for (size_t i = 0; i < sizes.size(); ++i) {
        const FieldSize size{kSizes[i]};
        const SizeSamples& s = sizes[i];
        result.notes.push_back({"field " + std::to_string(size.balls()),
                                std::to_string(size.balls()) + " balls in " +
                                    std::to_string(size.chains) + " bouncing chains at level " +
                                    std::to_string(size.level()) + "; " +
                                    std::to_string(s.step.size()) + " steps measured, " +
                                    std::to_string(s.eventSteps) + " with events, " +
                                    std::to_string(s.layouts) + " re-layouts"});
    }
    result.notes.push_back({"steps", std::to_string(rounds) +
                                         " turns of each size: " + std::to_string(warmup) +
                                         " warm-up, " + std::to_string(steps) + " measured"});
    return result;
}

const bool registered = BenchRegistry::Add(
    {"fixed.step",
     "one fixed step (chain movement, ball records, contact pass) of 300, 1,200 and 2,400 balls "
     "in 40, 160 and 320 chains",
     Run});
}  // namespace
