// The base of every pop-up: the two marker objects the controller animates it between, the hit
// areas of its buttons, and its close request.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"

class PopUp : public Component {
public:
    // Where the pop-up sits when closed and when open (their world positions).
    Transform* _pivot_CloseEndTransform = nullptr;
    Transform* _pivot_OpenEndTransform = nullptr;
    // The hit areas on the pop-up and its active children, found by UpdateColliderCash.
    std::vector<UIHitArea*> _collider_Array;
    // The pop-up's close request, set by the controller.
    std::function<void()> _callback_Close;

    // Stores the close request, runs the pop-up's own set-up, then finds its hit areas.
    void Initialize(std::function<void()> closeCallback);
    void UpdateColliderCash();
    void EnableButtons(bool b);
    // Invokes the close request when it is set.
    void Close();

    virtual void Initialize_PopUp() = 0;
    // Called each time the pop-up starts to open.
    virtual void Refresh() = 0;

protected:
    // The panel's frame and body in the button colors.
    static void ColorPanel(UISprite* wall, UISprite* floor);
};
