// The thirteen shared materials: each a copy of its source with a chain color, shadows
// translucent, and per-ball recoloring kept off the shared objects.
#include <gtest/gtest.h>

#include <set>

#include "engine/render.h"
#include "look/ColorSet.h"
#include "look/LogCapture.h"
#include "look/MaterialHolder_Imp.h"

namespace {
// Gives each test a scene with one holder component, whose circle source is marked with a float
// before the materials are built from it. The table below pairs each accessor with the shader,
// color and alpha expected of it, and the tests hold the built materials against that table and
// against their sources.
class MaterialHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The colors are filled before the materials are built, because each material is compared
        // with the ColorSet entry it should carry.
        ColorSet::Initialize();
        holder = GameObject::Create("MaterialHolder")->AddComponent<MaterialHolder_Imp>();
        // An authored property that every copy of the disc must keep.
        holder->_source_Circle_RGB.SetFloat("_EdgeWidth", 0.02f);
        // Must come after the _EdgeWidth write: a copy taken earlier could not contain the
        // property, and the disc rows would fail.
        MaterialHolder::Initialize();
    }
    void TearDown() override { Scene::Clear(); }

    MaterialHolder_Imp* holder = nullptr;
};

// One row of expectations. The accessors are stored as function pointers and called inside the
// test, so nothing is read from MaterialHolder or ColorSet while this table is being initialized,
// before SetUp has run.
struct MaterialCase {
    const char* name;
    Material* (*material)();
    Shader shader;
    Color (*color)();
    // Checked apart from the color, of which only r, g and b are compared; the two shadow rows
    // expect 0.3 here.
    float alpha;
};

// Several rows share a color or a shader. The player's ball and trail, for instance, differ only
// in name and shader, so a mix-up between rows shows in the combination of fields.
const MaterialCase materialCases[] = {
    {"_Material_Line", &MaterialHolder::_Material_Line, Shader::FlatQuad, &ColorSet::_Color_Line,
     1.0f},
    {"_Material_Player", &MaterialHolder::_Material_Player, Shader::Disc, &ColorSet::_Color_Player,
     1.0f},
    {"_Material_Enemy", &MaterialHolder::_Material_Enemy, Shader::Disc, &ColorSet::_Color_Enemy,
     1.0f},
    {"_Material_Boss", &MaterialHolder::_Material_Boss, Shader::Disc, &ColorSet::_Color_Boss, 1.0f},
    {"_Material_PickUp", &MaterialHolder::_Material_PickUp, Shader::Disc, &ColorSet::_Color_PickUp,
     1.0f},
    {"_Material_Trail_Player", &MaterialHolder::_Material_Trail_Player, Shader::Trail,
     &ColorSet::_Color_Player, 1.0f},
    {"_Material_Trail_Enemy", &MaterialHolder::_Material_Trail_Enemy, Shader::Trail,
     &ColorSet::_Color_Enemy, 1.0f},
    {"_Material_Trail_Boss", &MaterialHolder::_Material_Trail_Boss, Shader::Trail,
     &ColorSet::_Color_Boss, 1.0f},
    {"_Material_Trail_PickUp", &MaterialHolder::_Material_Trail_PickUp, Shader::Trail,
     &ColorSet::_Color_PickUp, 1.0f},
    {"_Material_Ball_Shadow", &MaterialHolder::_Material_Ball_Shadow, Shader::Disc,
     &ColorSet::_Color_Shadow, 0.3f},
    {"_Material_Trail_Shadow", &MaterialHolder::_Material_Trail_Shadow, Shader::Trail,
     &ColorSet::_Color_Shadow, 0.3f},
    {"_Material_CreateEffect_Enemy", &MaterialHolder::_Material_CreateEffect_Enemy,
     Shader::GradientQuad, &ColorSet::_Color_Enemy, 1.0f},
    {"_Material_CreateEffect_PickUp", &MaterialHolder::_Material_CreateEffect_PickUp,
     Shader::GradientQuad, &ColorSet::_Color_PickUp, 1.0f},
};

TEST_F(MaterialHolderTest, EachMaterialCopiesItsSourceWithItsColorAndAlpha) {
    std::set<const Material*> distinct;
    for (const MaterialCase& c : materialCases) {
        SCOPED_TRACE(c.name);
        const Material* material = c.material();
        // Pointers are gathered so that two accessors returning the same object are caught by the
        // size check after the loop.
        distinct.insert(material);
        EXPECT_EQ(material->name, c.name);
        EXPECT_EQ(material->shader, c.shader);
        const Color expected = c.color();
        EXPECT_EQ(material->color.r, expected.r);
        EXPECT_EQ(material->color.g, expected.g);
        EXPECT_EQ(material->color.b, expected.b);
        EXPECT_FLOAT_EQ(material->color.a, c.alpha);
        // Only the circle source was marked, so the property must be present on the disc materials
        // and absent from the quads and trails. This shows both that properties are copied and
        // which source was used.
        EXPECT_EQ(material->HasFloat("_EdgeWidth"), c.shader == Shader::Disc);
    }
    // The set drops repeated pointers: if two of the thirteen rows shared one material, it would
    // hold twelve.
    EXPECT_EQ(distinct.size(), std::size(materialCases));
    EXPECT_EQ(MaterialHolder::_instance, holder);
    EXPECT_EQ(MaterialHolder_Imp::_instance, holder);
}

// Each copy gets its own name and color, so a build that wrote to the source instead would leave
// the circle renamed and no longer white.
TEST_F(MaterialHolderTest, BuildingLeavesTheSourcesUntouched) {
    EXPECT_EQ(holder->_source_Circle_RGB.color, Color::white());
    EXPECT_EQ(holder->_source_Circle_RGB.name, "Circle_RGB");
}

// A ball's power-up flash writes its own renderer's color; the shared material and every
// other ball keep theirs.
TEST_F(MaterialHolderTest, AColorWriteOnOneRendererChangesNoOtherAndNotTheSharedMaterial) {
    GameObject* a = GameObject::Create("BallA");
    GameObject* b = GameObject::Create("BallB");
    auto* flashing = a->AddComponent<MeshRenderer>();
    auto* other = b->AddComponent<MeshRenderer>();
    flashing->SetSharedMaterial(MaterialHolder::_Material_Player());
    other->SetSharedMaterial(MaterialHolder::_Material_Player());

    const Color flash(1.0f, 1.0f, 0.9f, 1.0f);
    // material() must give this renderer a material of its own; if it returned the shared one, the
    // write would also show in the other ball and in _Material_Player().
    flashing->material()->color = flash;

    EXPECT_EQ(flashing->drawnMaterial()->color, flash);
    EXPECT_EQ(other->drawnMaterial()->color, ColorSet::_Color_Player());
    EXPECT_EQ(MaterialHolder::_Material_Player()->color, ColorSet::_Color_Player());

    // Assigning a shared material must drop the private one. The pointers are compared, since
    // equal colors alone could not tell a copy from the shared object.
    flashing->SetSharedMaterial(MaterialHolder::_Material_Enemy());
    EXPECT_EQ(flashing->drawnMaterial(), MaterialHolder::_Material_Enemy());
}

// Uses TEST rather than the fixture, so this test places no holder component. Initialize must
// report that with exactly one error, and the accessor must still return a material.
TEST(MaterialHolderWithoutScene, LogsAndKeepsUsableMaterials) {
    LogCapture log;
    MaterialHolder::Initialize();
    // Asserted rather than expected, because the next check reads entries[0].
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogLevel::Error);
    EXPECT_NE(MaterialHolder::_Material_Line(), nullptr);
}
}  // namespace
