/*
 * Keeps merged balls moving after they have left their chain, with one coroutine per handed-over
 * batch. AddBallList reparents the balls, lists them in _mergeBall_List and starts the batch's
 * task; MoveNext advances the tasks, which blend each ball through Fly and finish it in Land. The
 * working state is static, and the scene instance only supplies the parent transform.
 */
#include "game/BallMergeDirector.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/startstate.h"
#include "game/Ball.h"
#include "look/CurveHolder.h"
#include "look/ObjectPool.h"
#include "look/SoundPlayer_Imp.h"
#include "task/RatioPhase.h"

BallMergeDirector::~BallMergeDirector() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void BallMergeDirector::Initialize() {
    _instance = Scene::FindObjectOfType<BallMergeDirector>();
    if (_instance == nullptr) {
        Log::Error("BallMergeDirector not found in the scene; merging balls fly from the root.");
    }
}

// Each task holds its own copy of its batch, so emptying the list alone would not stop a flight:
// the tasks must go too, or they would keep moving balls already back in the pool.
void BallMergeDirector::Reset() {
    ObjectPool::PutObjectList<Ball>(_mergeBall_List);
    _mergeBall_List.clear();
    _thread_List.Clear();
    _thread_Expired_List.Clear();
}

void BallMergeDirector::AddBallList(const std::vector<Ball*>& ballList, bool isPlayer) {
    Transform* parent = _instance != nullptr ? &_instance->transform() : nullptr;
    for (Ball* ball : ballList) {
        ball->transform().SetParent(parent, true);
    }
    _mergeBall_List.insert(_mergeBall_List.end(), ballList.begin(), ballList.end());
    _thread_List.Add(Thread_Director(ballList, isPlayer));
}

void BallMergeDirector::MoveNext() {
    _thread_List.Tick(_thread_Expired_List);
}

// Each step places the balls with the ratio reached at the end of the step before, so a ball
// is last drawn just short of its target, then lands.
Task BallMergeDirector::Thread_Director(std::vector<Ball*> ballList, bool isPlayer) {
    const EasingCurve curve = CurveHolder::_AcceleratedRising();
    RatioPhase phase(FlightTime, TaskClock::Scaled);
    std::vector<Vector3> startPosition;
    std::vector<Color> startColor;
    startPosition.reserve(ballList.size());
    startColor.reserve(ballList.size());
    for (Ball* ball : ballList) {
        startPosition.push_back(ball->_transform->localPosition);
        startColor.push_back(ball->GetModelColor());
    }
    while (phase.Advance()) {
        co_yield nullptr;
        const float t = curve.Evaluate(phase.Ratio());
        for (size_t i = 0; i < ballList.size(); ++i) {
            Fly(ballList[i], startPosition[i], startColor[i], t);
        }
    }
    for (Ball* ball : ballList) {
        Land(ball);
    }
    if (isPlayer) {
        SoundPlayer_Imp::Play_Success(1.0f);
    }
}

// Toward where the target is now: it moves with its chain, or flies on itself in a carry.
void BallMergeDirector::Fly(Ball* ball, Vector3 startPosition, Color startColor, float t) {
    Ball* target = ball->_mergeTarget;
    if (target == nullptr) {
        return;
    }
    // Both local positions must be measured in the same frame, though the parents differ. From a
    // start x of 0, a target at 2 gives 1 at t 0.5; if the target has moved to 4 by t 0.75, the
    // ball is at 3.
    ball->_transform->localPosition =
        Vector3::Lerp(startPosition, target->_transform->localPosition, t);
    ball->SetModelColor(Color::Lerp(startColor, target->GetModelColor(), t));
}

void BallMergeDirector::Land(Ball* ball) {
    if (ball->_mergeTarget != nullptr) {
        ball->_mergeTarget->Direct_PowerUp();
    }
    // Delisted before pooling, so a later Reset does not return the ball a second time. The end
    // check matters because erasing end() is undefined.
    if (auto at = std::find(_mergeBall_List.begin(), _mergeBall_List.end(), ball);
        at != _mergeBall_List.end()) {
        _mergeBall_List.erase(at);
    }
    ObjectPool::PutObject<Ball>(ball);
}

namespace {
[[maybe_unused]] const bool g_workRegistered = StartState::Register(StartState::Stage::Work, [] {
    BallMergeDirector::_thread_List.Clear();
    BallMergeDirector::_thread_Expired_List.Clear();
});
// Unlike Reset, this only forgets the flying balls and does not return them to the pool.
[[maybe_unused]] const bool g_valuesRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        BallMergeDirector::_instance = nullptr;
        BallMergeDirector::_mergeBall_List.clear();
    });
}  // namespace
