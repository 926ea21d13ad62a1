// What the browser tells of the device beyond SDL: whether it can vibrate (a touch screen
// with the Vibration API; desktop browsers have the API without a motor), the vibration
// itself, and the player's reduced-motion preference (prefers-reduced-motion).
#pragma once

namespace WebDevice {
bool CanVibrate();
void Vibrate(int milliseconds);
bool PrefersReducedMotion();
}  // namespace WebDevice
