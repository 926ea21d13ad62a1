// A round menu button of the play band: wraps one button widget and calls back into the GUI
// controller when touched. Each kind adds its sprites and paints them on Initialize.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/scene.h"

class UIButton;
class UISprite;

class MenuButton : public Component {
public:
    UIButton* _button = nullptr;
    std::function<void()> _callback_Touch;

    // Paints the sprites and makes the touch call `touchCallback` (and nothing else).
    void Initialize(std::function<void()> touchCallback);
    void ButtonResponse_Touch();
    virtual void Refresh() = 0;

    // Shows or hides a button's object; a button the scene lacks is skipped.
    static void Show(MenuButton* button, bool shown);

protected:
    virtual void Initialize_Button() = 0;
    // Tints a sprite; a sprite the scene lacks is skipped.
    static void Paint(UISprite* sprite, Color color);
};
