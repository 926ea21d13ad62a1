/*
 * Picks one of the scene holder's two fonts by device language and keeps it in a static pointer.
 * The holder's font fields must be filled before Initialize, because it copies the pointer and
 * does not follow later changes to them.
 */
#include "look/FontHolder.h"

#include "engine/log.h"
#include "engine/startstate.h"

// The chosen font outlives the holder: fonts live for the whole run.
FontHolder::~FontHolder() {
    // An old holder destroyed after a new one has registered leaves the new pointer alone.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void FontHolder::Initialize(SystemLanguage language) {
    _instance = Scene::FindObjectOfType<FontHolder>();
    if (_instance == nullptr) {
        Log::Error("FontHolder not found in the scene; text will not be drawn.");
        _currentFont = nullptr;
        return;
    }
    _currentFont =
        language == SystemLanguage::Korean ? _instance->_font_Korean : _instance->_font_English;
}

namespace {
[[maybe_unused]] const bool g_instanceRegistered = StartState::Keep(FontHolder::_instance);
[[maybe_unused]] const bool g_fontRegistered = StartState::Keep(FontHolder::_currentFont);
}  // namespace
