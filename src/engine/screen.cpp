/*
 * Answers the screen size from the installed source, which is asked afresh on each call and not
 * owned here, or 1080 by 1920 while none is installed.
 */
#include "engine/screen.h"

#include "engine/startstate.h"

namespace {
constexpr int kStandInWidth = 1080;
constexpr int kStandInHeight = 1920;

const ScreenSource* g_source = nullptr;
[[maybe_unused]] const bool g_sourceRegistered = StartState::Keep(g_source);
}  // namespace

void Screen::Install(const ScreenSource* source) {
    g_source = source;
}

int Screen::width() {
    return g_source != nullptr ? g_source->ScreenWidth() : kStandInWidth;
}

int Screen::height() {
    return g_source != nullptr ? g_source->ScreenHeight() : kStandInHeight;
}
