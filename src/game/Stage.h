// The four lines that frame the play field, and the spawn warnings flashed along its edges.
// The lines are laid out for the field at scale 1 and their holder's uniform scale stretches
// them to the current level; each warning lives one second of scaled time in its own task.
#pragma once

#include <vector>

#include "engine/render.h"
#include "engine/scene.h"
#include "records/GameEnums.h"
#include "task/ExpiredTaskList.h"
#include "task/Task.h"
#include "task/TaskList.h"

class CreateEffect;

class Stage : public Component {
public:
    // Lays out the lines; once, when the in-game controller is set up.
    void Initialize();
    // The lines' scale: the scale ratio of the current level.
    void SetScaleRatio(float ratio);
    // Shows a spawn warning at that edge.
    void Direct_Create(MoveDirection direction);
    // Per frame, in every game state: advances the warnings.
    void MoveNext();
    // Puts every warning back in the pool at once.
    void Reset();

    // Authored with the scene.
    Transform* _transform = nullptr;
    Transform* _transform_LineHolder = nullptr;
    Transform* _transform_Line_Up = nullptr;
    Transform* _transform_Line_Down = nullptr;
    Transform* _transform_Line_Left = nullptr;
    Transform* _transform_Line_Right = nullptr;
    Renderer* _renderer_Line_Up = nullptr;
    Renderer* _renderer_Line_Down = nullptr;
    Renderer* _renderer_Line_Left = nullptr;
    Renderer* _renderer_Line_Right = nullptr;

    float _currentScaleRatio = 1.0f;
    std::vector<CreateEffect*> _createEffect_List;
    TaskList _thread_Effect;
    ExpiredTaskList _thread_Effect_Expired;

private:
    Transform& Root() const { return _transform != nullptr ? *_transform : transform(); }
    Task Thread_CreateEffect(CreateEffect* effect);
    void Release(CreateEffect* effect);
};
