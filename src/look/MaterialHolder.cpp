/*
 * Finds the scene's holder and has its concrete class fill the shared static materials, at the
 * start and again on each Refresh.
 */
#include "look/MaterialHolder.h"

#include "engine/log.h"
#include "engine/startstate.h"

MaterialHolder::~MaterialHolder() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MaterialHolder::Initialize() {
    _instance = Scene::FindObjectOfType<MaterialHolder>();
    if (_instance == nullptr) {
        Log::Error("MaterialHolder not found in the scene; the play field draws in white.");
        return;
    }
    _instance->Initialize_Instance();
}

// Without a holder this leaves the materials as they are and, unlike Initialize, logs nothing.
void MaterialHolder::Refresh() {
    if (_instance != nullptr) {
        _instance->Initialize_Instance();
    }
}

const bool MaterialHolder::_startStateRegistered =
    StartState::Keep(_instance) && StartState::Keep(materials);
