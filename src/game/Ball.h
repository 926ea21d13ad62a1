// One numbered disc on the play field. It shows its power, casts a shadow, draws a trail with
// its own shadow, and notices through its trigger when it touches a ball of another chain. It
// decides nothing about the game: contacts and power-ups go to its chain through two
// callbacks; it only animates its own size and color.
//
// Colors: the disc and the trail show shared materials; a color read or write goes through the
// renderer's own copy, made on first use after an assignment, so an animation never recolors a
// shared material or another ball.
//
// Where it lives: Ball.cpp its life with its chain (set-up, contacts, merge hand-over, steps);
// Ball_Look.cpp label, size, depth, shadows and materials; Ball_Tasks.cpp its animations.
#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "records/BallData.h"
#include "records/GameEnums.h"
#include "task/Action.h"
#include "task/Task.h"
#include "task/TaskSlot.h"

class BallOwner;

class Ball : public Component {
public:
    // Authored with the template (the root and its five children).
    Transform* _transform = nullptr;  // the root; its local position is the field position
    Transform* _transform_TextMesh = nullptr;
    Transform* _transform_Model = nullptr;
    Transform* _transform_Trail = nullptr;  // not moved by code
    Transform* _transform_Model_Shadow = nullptr;
    Transform* _transform_Trail_Shadow = nullptr;
    SphereCollider* _collider = nullptr;
    Rigidbody* _rigidbody = nullptr;  // only so that the physics reports trigger contacts
    TextMesh* _textMesh = nullptr;
    MeshRenderer* _renderer_Model = nullptr;
    TrailRenderer* _renderer_Trail = nullptr;
    MeshRenderer* _renderer_Model_Shadow = nullptr;
    TrailRenderer* _renderer_Trail_Shadow = nullptr;

    // None while pooled or flying into its merge target.
    BallOwner* _owner = nullptr;
    // Shared with the owning chain's record and the save file.
    std::shared_ptr<BallData> _data = std::make_shared<BallData>();
    // The ball of the same chain this one flies into after a merge; none otherwise.
    Ball* _mergeTarget = nullptr;
    Action<Ball*> _callback_PowerUp;
    // (this ball, the other ball).
    Action<Ball*, Ball*> _callback_Trigger;
    TaskSlot _thread_ScaleDirector;
    TaskSlot _thread_ColorDirector;

    int _Power() const { return _data->_power; }
    void Set_Power(int power) { _data->_power = power; }
    // (x, y, 0) of the record.
    Vector3 _Position() const { return _data->_position(); }
    void Set_Position(Vector3 position) { _data->Set_position(position); }

    // Prepares a pooled ball for use with its record (a null record is logged and replaced).
    void Initialize(std::shared_ptr<BallData> data);
    // Attaches the ball to a chain, then refreshes size, depth and color.
    void SetOwner(BallOwner* owner, Action<Ball*> callbackPowerUp,
                  Action<Ball*, Ball*> callbackTrigger);

    // No-op while a size task runs; else the label and the radius of the power.
    void Refresh_Scale();
    // Disc depth by power, the label half a power step in front of it.
    void Refresh_PositionZ();
    // No-op while a color task runs; else the materials for the owner and the power.
    void Refresh_Color();
    // Shadows at the stage's present shadow offset.
    void Refresh_ShadowPosition();
    // Visible size; the trigger and the trails always take the radius of the power.
    void SetRadius(float radius);

    // The shared materials the ball should show now; none without an owner.
    Material* GetEndMaterial() const;
    Material* GetTrailMaterial() const;

    // A 0.4 s color blend toward the end materials; the type is not used by the blend.
    void ChangeMaterial(OwnerType ownerType);
    // Power + 1 at once: label and depth; size and color wait for Direct_PowerUp.
    void PowerUp();
    // Restarts the swell and the flash, then reports the power-up to the owner.
    void Direct_PowerUp();
    // Leaves the chain to fly into target: no owner, no callbacks, trigger off.
    void SetMergeTarget(Ball* target);
    // Clears both trails.
    void DeActivateTrail();

    // Called by the physics when this ball's trigger starts touching another collider.
    void OnTriggerEnter(SphereCollider& other);

    // Fixed step: the record follows the root.
    void FixedMoveNext();
    // Per frame: the color task, then the size task.
    void MoveNext();

    // The disc's color, through its own material copy.
    Color GetModelColor();
    void SetModelColor(Color color);

    Task Thread_ChangeMaterial();
    Task Thread_PowerUpScale();
    Task Thread_PowerUpColor();

    // Trail time while the ball is in play, in seconds.
    static constexpr float TrailTime = 1.0f;
    // Label line height in its own units, by digit count, so up to three digits fit the disc.
    static float LabelCharacterSize(int digitCount);

private:
    struct ScaleTrack;
    struct ColorTrack;
    template <class Track>
    Task Thread_Swell();

    OwnerType OwnerTypeOf() const;
    void SetTrailTime(float seconds);
    void WriteLabel();
    void AssignEndMaterials();
};
