// The bounds a replay file must keep: a reader refuses anything past them before it allocates
// for it, so that a hostile file cannot make it use more than a few times these in memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ReplayLimits {
// The file as stored, and its contents once decompressed.
inline constexpr size_t kMaxFileBytes = 8u << 20;
inline constexpr size_t kMaxRawBytes = 64u << 20;
// A day of play at 240 frames a second.
inline constexpr int64_t kMaxFrames = 240ll * 60 * 60 * 24;
// A frame's ticks: up to a day (a window left minimised still counts its time).
inline constexpr int64_t kMaxFrameTicks = 1'200'000'000ll * 60 * 60 * 24;
inline constexpr size_t kMaxEvents = 4u << 20;
inline constexpr size_t kMaxMarks = 1u << 16;
inline constexpr size_t kMaxCheckpoints = 1u << 22;
inline constexpr uint16_t kMaxScreenSide = 16384;
inline constexpr int32_t kMaxLevel = 1'000'000;
// The wall clock's readings: 0001-01-01 to 9999-12-31 in 100-nanosecond ticks.
inline constexpr int64_t kMaxClockTicks = 3'155'378'975'999'999'999ll;
}  // namespace ReplayLimits
