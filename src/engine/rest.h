// Whether the game stands still: nothing of its own is under way that time alone would change
// (no timer, task, tween, movement or sound), so a frame without input changes nothing. The
// game says so every frame; a host may then wait for the next input instead of drawing the
// same picture again and again (a battery's worth on a phone), and the frame that runs after
// such a wait counts as one frame: nothing could have happened meanwhile, and the frames that
// do run keep their ticks.
#pragma once

struct GameRest {
    // The game's word for this frame; until it first says so it is never at rest.
    static void Set_AtRest(bool atRest);
    // The game's word, and no tween of the interface running.
    static bool _AtRest();
};
