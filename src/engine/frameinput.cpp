/*
 * Resets field by field, since assigning a fresh value could drop the vectors' capacity.
 */
#include "engine/frameinput.h"

void FrameInput::Clear() {
    ticks = 0;
    events.clear();
    suspended = false;
    touches.clear();
    touchSupported = false;
    mousePosition = Vector2();
    mouseButtons.fill(false);
    keys.clear();
    clockReadings.clear();
}
