// The capture scene's root. It lays out five chains and the four spawn-warning bands in the
// game's colors for promotional pictures and video, then lets the keyboard send each chain off
// in its direction and tune the bands. Its geometry is fixed at one high level so that the
// chains show a wide range of numbers at sizes the game really reaches.
#pragma once

#include <span>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "records/GameEnums.h"

class SS_Ball;
class SS_BallOwner;
class SS_CreateEffect;

class SS_Main : public Behaviour {
public:
    // The level the whole layout is drawn at: it fixes the stage width and the depth scale.
    static inline int _CurrentLevel = 16;
    static inline SS_Main* _instance = nullptr;

    // Geometry at _CurrentLevel (SS_Main_Geometry.cpp), in field units.
    static float _StageWidth_Default();
    // Distance a chain head travels per fixed step.
    static float _BallSpeedPerFrame_Default();
    // Space between the surfaces of neighbouring balls.
    static float _BallGap();
    static float GetBallRadius_ByPower(int power);
    // Depth of a ball's disc: higher powers sit nearer the viewer.
    static float GetBallModelZ(int power);
    // Depth step between powers 1 and 2 (negative: toward the viewer).
    static float GetBallZGap();

    ~SS_Main() override;

    // Set-up on creation: resources, chains, bands, camera.
    void Awake() override;
    // Reads this frame's keys.
    void Update() override;
    // Advances the chains' moves, player first.
    void FixedUpdate() override;

    SS_BallOwner* CreateBallOwner();
    SS_Ball* CreateBall(SS_BallOwner* owner, int power);
    SS_CreateEffect* CreateEffect(MoveDirection dir);
    // Stores both values and refreshes the bands up, down, left, right.
    void ChangeEffectProperty(float scaleRatio, float alphaRatio);

    // Authored with the scene.
    Prefab _template_BallOwner;
    Prefab _template_Ball;
    Prefab _template_Effect;
    Camera* _camera = nullptr;

    // Set up by Awake.
    SS_BallOwner* _player = nullptr;
    SS_BallOwner* _ballOwner_MoveUp = nullptr;
    SS_BallOwner* _ballOwner_MoveDown = nullptr;
    SS_BallOwner* _ballOwner_MoveLeft = nullptr;
    SS_BallOwner* _ballOwner_MoveRight = nullptr;
    SS_CreateEffect* _effect_Up = nullptr;
    SS_CreateEffect* _effect_Down = nullptr;
    SS_CreateEffect* _effect_Left = nullptr;
    SS_CreateEffect* _effect_Right = nullptr;

    // The bands' width factor and alpha; neither is bounded.
    float _effectScaleRatio = 0.0f;
    float _effectAlphaRatio = 0.0f;

private:
    void Initialize_Resources();
    void Build_BallOwners();
    SS_BallOwner* Build_BallOwner(OwnerType ownerType, std::span<const int> powers,
                                  Vector3 position);
    void Build_Effects();
    void Setup_Camera();
    void Read_ChainKeys();
    void Read_EffectKeys();
    // The template's root placed at the origin under `parent`, active, and its component T;
    // nullptr (logged) when the template is missing or lacks T.
    template <class T>
    T* Spawn(const Prefab& prefab, Transform* parent, const char* what);
};
