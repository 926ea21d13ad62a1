// The local wall clock as the game reads it, in .NET ticks (100 ns since 0001-01-01, local
// time). A reading made during a frame is part of that frame's input: live, the device's clock
// is read and the value kept in the frame; when the frame's input is handed back (a replay),
// its readings come back in the order they were made. A reading outside every frame (start-up)
// reads the device's clock and belongs to no frame.
#pragma once

#include <cstdint>

struct FrameInput;

struct WallClock {
    using Reader = int64_t (*)();

    static int64_t Now();
    // The device's clock, installed once for the program by the system seam; without one the
    // clock reads 0001-01-01.
    static void Install(Reader reader);
};

// Written by the host loop only.
struct WallClockControl {
    // The frame whose readings are made now: live, readings are appended to it; replaying,
    // they are taken from it in order. nullptr between frames.
    static void BeginFrame(FrameInput* frame, bool replaying);
    static void EndFrame();
};
