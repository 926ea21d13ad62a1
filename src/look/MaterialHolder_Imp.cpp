/*
 * Fills the shared materials from a table in which each row ties a target to a source material, a
 * color function and, for some, a ringed source. The base class calls Initialize_Instance for the
 * first build and for every refresh, so the loop must give a full result whatever the materials
 * held before. Colors are read from ColorSet during the build, so a color change shows after the
 * next one.
 */
#include "look/MaterialHolder_Imp.h"

#include "engine/startstate.h"
#include "look/ColorSet.h"

// The thirteen materials in the order they are made.
const MaterialHolder_Imp::Row MaterialHolder_Imp::rows[] = {
    {"_Material_Line", &Materials::_Material_Line, &MaterialHolder_Imp::_source_Quad_RGB,
     &ColorSet::_Color_Line},
    {"_Material_Player", &Materials::_Material_Player, &MaterialHolder_Imp::_source_Circle_RGB,
     &ColorSet::_Color_Player},
    {"_Material_Enemy", &Materials::_Material_Enemy, &MaterialHolder_Imp::_source_Circle_RGB,
     &ColorSet::_Color_Enemy, &MaterialHolder_Imp::_source_RingedCircle_RGB},
    {"_Material_Boss", &Materials::_Material_Boss, &MaterialHolder_Imp::_source_Circle_RGB,
     &ColorSet::_Color_Boss, &MaterialHolder_Imp::_source_RingedCircle_RGB},
    {"_Material_PickUp", &Materials::_Material_PickUp, &MaterialHolder_Imp::_source_Circle_RGB,
     &ColorSet::_Color_PickUp},
    {"_Material_Trail_Player", &Materials::_Material_Trail_Player,
     &MaterialHolder_Imp::_source_Quad_Vert, &ColorSet::_Color_Player},
    {"_Material_Trail_Enemy", &Materials::_Material_Trail_Enemy,
     &MaterialHolder_Imp::_source_Quad_Vert, &ColorSet::_Color_Enemy},
    {"_Material_Trail_Boss", &Materials::_Material_Trail_Boss,
     &MaterialHolder_Imp::_source_Quad_Vert, &ColorSet::_Color_Boss},
    {"_Material_Trail_PickUp", &Materials::_Material_Trail_PickUp,
     &MaterialHolder_Imp::_source_Quad_Vert, &ColorSet::_Color_PickUp},
    {"_Material_Ball_Shadow", &Materials::_Material_Ball_Shadow,
     &MaterialHolder_Imp::_source_Circle_RGB, &ColorSet::_Color_Shadow},
    {"_Material_Trail_Shadow", &Materials::_Material_Trail_Shadow,
     &MaterialHolder_Imp::_source_Quad_Vert, &ColorSet::_Color_Shadow},
    {"_Material_CreateEffect_Enemy", &Materials::_Material_CreateEffect_Enemy,
     &MaterialHolder_Imp::_source_GradQuad_RGB, &ColorSet::_Color_Enemy},
    {"_Material_CreateEffect_PickUp", &Materials::_Material_CreateEffect_PickUp,
     &MaterialHolder_Imp::_source_GradQuad_RGB, &ColorSet::_Color_PickUp},
};

// This class has its own _instance, which hides the base's pointer of the same name; the base
// destructor runs afterwards and clears the other one.
MaterialHolder_Imp::~MaterialHolder_Imp() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MaterialHolder_Imp::Initialize_Instance() {
    _instance = this;
    // Read once before the loop, so all rows follow the same choice.
    const bool safe = ColorSet::_IsColorBlindSafe();
    for (const Row& row : rows) {
        Material& made = materials.*row.target;
        // Assigning into the existing object keeps its address, so pointers handed out earlier
        // stay valid. With the safe colors on, _Material_Enemy copies _source_RingedCircle_RGB,
        // while _Material_Player has a null safeSource and still copies _source_Circle_RGB.
        made = this->*(safe && row.safeSource != nullptr ? row.safeSource : row.source);
        // Name and color must follow the copy, which has just overwritten both with the source's
        // values.
        made.name = row.name;
        made.color = row.color();
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Keep(MaterialHolder_Imp::_instance);
}  // namespace
