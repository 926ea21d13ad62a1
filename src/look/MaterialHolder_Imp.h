// The material holder placed in the scene: four authored source materials, each copied into
// the colored materials that use its shape.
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

private:
    struct Row {
        const char* name;
        Material Materials::*target;
        Material MaterialHolder_Imp::*source;
        Color (*color)();
    };
    static const Row rows[];
};
