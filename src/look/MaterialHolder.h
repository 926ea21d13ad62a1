// Static access to the thirteen colored materials of the play field. The holder is a
// component in the scene whose concrete class builds the materials from authored sources; the
// materials themselves are static and shared: every ball of one kind draws with the same
// object, so a per-ball color change must go through its renderer's own copy.
#pragma once

#include "engine/render.h"
#include "engine/scene.h"

class MaterialHolder : public Component {
public:
    // Finds the holder in the scene and lets it build the materials. Needs the colors.
    static void Initialize();
    // Builds the materials again, in place, from the colors of the moment: every renderer that
    // shares one shows the change in the next picture.
    static void Refresh();

    ~MaterialHolder() override;
    virtual void Initialize_Instance() = 0;

    static inline MaterialHolder* _instance = nullptr;

    // The shared materials; they exist (white) even before Initialize, so a renderer never
    // holds a dangling or null material.
    static Material* _Material_Line() { return &materials._Material_Line; }
    static Material* _Material_Player() { return &materials._Material_Player; }
    static Material* _Material_Enemy() { return &materials._Material_Enemy; }
    static Material* _Material_Boss() { return &materials._Material_Boss; }
    static Material* _Material_PickUp() { return &materials._Material_PickUp; }
    static Material* _Material_Trail_Player() { return &materials._Material_Trail_Player; }
    static Material* _Material_Trail_Enemy() { return &materials._Material_Trail_Enemy; }
    static Material* _Material_Trail_Boss() { return &materials._Material_Trail_Boss; }
    static Material* _Material_Trail_PickUp() { return &materials._Material_Trail_PickUp; }
    // Translucent (alpha 0.3); the source must blend.
    static Material* _Material_Ball_Shadow() { return &materials._Material_Ball_Shadow; }
    static Material* _Material_Trail_Shadow() { return &materials._Material_Trail_Shadow; }
    static Material* _Material_CreateEffect_Enemy() {
        return &materials._Material_CreateEffect_Enemy;
    }
    static Material* _Material_CreateEffect_PickUp() {
        return &materials._Material_CreateEffect_PickUp;
    }

protected:
    struct Materials {
        Material _Material_Line;
        Material _Material_Player;
        Material _Material_Enemy;
        Material _Material_Boss;
        Material _Material_PickUp;
        Material _Material_Trail_Player;
        Material _Material_Trail_Enemy;
        Material _Material_Trail_Boss;
        Material _Material_Trail_PickUp;
        Material _Material_Ball_Shadow;
        Material _Material_Trail_Shadow;
        Material _Material_CreateEffect_Enemy;
        Material _Material_CreateEffect_PickUp;
    };
    static inline Materials materials;
    static const bool _startStateRegistered;  // see platform/startstate.h
};
