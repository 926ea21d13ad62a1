// A widget's color picked from the color set when the scene starts. The color set is chosen
// at start-up, after the scene is built, so an authored color that no screen's Initialize
// sets (a veil, a logo, a decoration) is named here and applied then, and again whenever the
// chain colors change (the color-blind safe set chosen in the settings).
#pragma once

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"

class AuthoredColor : public Behaviour {
public:
    using Getter = Color (*)();

    // Adds the binding next to `widget`.
    static void Bind(UIWidget* widget, Getter getter);

    UIWidget* _widget = nullptr;
    Getter _getter = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
    int _generation = -1;
};
