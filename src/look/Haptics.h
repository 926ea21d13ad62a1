// Touch feedback: a short vibration when the player's chain sets off, a longer one when the
// game is lost. Like the sound player it is told whether it is on; it asks the device only
// when it is, and a device without a motor ignores the request.
#pragma once

class Haptics {
public:
    static constexpr int kMoveMilliseconds = 20;
    static constexpr int kGameOverMilliseconds = 300;

    static void Initialize(bool on) { SetOn(on); }
    static void SetOn(bool on) { _on = on; }
    static bool _IsOn() { return _on; }

    static void Play_Move();
    static void Play_GameOver();

private:
    static void Play(int milliseconds);
    static inline bool _on = false;
    static const bool _startStateRegistered;  // see platform/startstate.h
};
