// The material holder placed in the scene: the authored source materials, each copied into
// the colored materials that use its shape. With the color-blind safe colors the discs of the
// enemies and the boss take the ringed source, a mark that tells them from the player's and
// the pick-ups' without color.
#pragma once

#include "look/MaterialHolder.h"

class MaterialHolder_Imp : public MaterialHolder {
public:
    ~MaterialHolder_Imp() override;
    // Stores itself and builds the thirteen materials, in table order.
    void Initialize_Instance() override;

    static inline MaterialHolder_Imp* _instance = nullptr;

    // Authored sources; only their main color is replaced in the copies.
    Material _source_Quad_RGB{Shader::FlatQuad, "Quad_RGB"};
    Material _source_Circle_RGB{Shader::Disc, "Circle_RGB"};
    Material _source_Quad_Vert{Shader::Trail, "Quad_Vert"};
    Material _source_GradQuad_RGB{Shader::GradientQuad, "GradQuad_RGB"};
    Material _source_RingedCircle_RGB{Shader::RingedDisc, "RingedCircle_RGB"};

private:
    struct Row {
        const char* name;
        Material Materials::*target;
        Material MaterialHolder_Imp::*source;
        Color (*color)();
        // The source under the color-blind safe colors, when it differs.
        Material MaterialHolder_Imp::*safeSource = nullptr;
    };
    static const Row rows[];
};
