// The interface's widgets as they are drawn this frame: every widget with something to show
// on an active object, with its world matrix in interface units, lowest depth first and equal
// depths in creation order. No device in sight, so it is tested on its own.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

struct UIDrawItem {
    const UIWidget* widget = nullptr;
    Matrix4x4 world;
    Color color;  // the widget's final color
};

class UIDrawList {
public:
    // Rebuilds the list from the scene, reusing its buffer.
    void Build();
    const std::vector<UIDrawItem>& items() const { return _items; }

private:
    void Gather(const GameObject& object, const Matrix4x4& world);
    std::vector<UIDrawItem> _items;
};
