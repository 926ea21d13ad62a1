// The ball's life with its chain: set-up from a record, attachment, contacts, the merge
// hand-over and the per-step updates.
#include "game/Ball.h"

#include <limits>
#include <utility>

#include "engine/log.h"
#include "game/BallOwner.h"
#include "look/ColorSet.h"
#include "look/FontHolder.h"

void Ball::Initialize(std::shared_ptr<BallData> data) {
    SetTrailTime(0.0f);  // forget what the trails drew while the ball was elsewhere
    _thread_ColorDirector.Clear();
    _owner = nullptr;
    _mergeTarget = nullptr;
    _callback_PowerUp = nullptr;
    _callback_Trigger = nullptr;
    _thread_ScaleDirector.Clear();

    // Fonts carry no material in this seam: a text mesh draws its glyphs from its font.
    _textMesh->font = FontHolder::GetFont();
    _textMesh->color = ColorSet::_Color_TextWhite();

    if (data == nullptr) {
        Log::Error("Ball record is null; a ball of power 1 at the origin stands in.");
        data = std::make_shared<BallData>();
    }
    _data = std::move(data);
    _transform->localPosition = _Position();
    _collider->enabled = true;
    SetTrailTime(TrailTime);
    Refresh_ShadowPosition();
}

void Ball::SetOwner(BallOwner* owner, Action<Ball*> callbackPowerUp,
                    Action<Ball*, Ball*> callbackTrigger) {
    _owner = owner;
    _callback_PowerUp = std::move(callbackPowerUp);
    _callback_Trigger = std::move(callbackTrigger);
    Refresh_Scale();
    Refresh_PositionZ();
    Refresh_Color();
}

OwnerType Ball::OwnerTypeOf() const {
    return _owner->_ownerType();
}

void Ball::PowerUp() {
    // Play stays far below the int range (see PlayLimits); the number stops there regardless.
    if (_Power() < std::numeric_limits<int>::max()) {
        Set_Power(_Power() + 1);
    }
    WriteLabel();
    Refresh_PositionZ();
}

void Ball::Direct_PowerUp() {
    _thread_ScaleDirector.Set(Thread_PowerUpScale());
    _thread_ColorDirector.Set(Thread_PowerUpColor());
    Invoke(_callback_PowerUp, this);
}

// A running size task stays in its slot; nobody advances it once the ball has left its chain.
void Ball::SetMergeTarget(Ball* target) {
    _owner = nullptr;
    _mergeTarget = target;
    _callback_PowerUp = nullptr;
    _callback_Trigger = nullptr;
    _collider->enabled = false;
    _thread_ColorDirector.Clear();
}

void Ball::DeActivateTrail() {
    SetTrailTime(0.0f);
}

void Ball::SetTrailTime(float seconds) {
    _renderer_Trail->SetTime(seconds);
    _renderer_Trail_Shadow->SetTime(seconds);
}

// Only the larger (or an equal) number reports, and never against its own chain; two balls
// without an owner count as the same chain.
void Ball::OnTriggerEnter(SphereCollider& other) {
    Ball* otherBall = other.gameObject().GetComponent<Ball>();
    if (otherBall == nullptr || otherBall->_owner == _owner || _Power() < otherBall->_Power()) {
        return;
    }
    Invoke(_callback_Trigger, this, otherBall);
}

// The chain stands at the field origin, so the root's local position is the field position.
void Ball::FixedMoveNext() {
    _data->Set_position(_transform->localPosition);
}

void Ball::MoveNext() {
    _thread_ColorDirector.Tick();
    _thread_ScaleDirector.Tick();
}
