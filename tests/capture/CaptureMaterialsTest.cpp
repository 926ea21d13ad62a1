// Which materials a capture ball wears: chosen by its chain's type, refreshed by a key press.
#include "capture/CaptureRig.h"
#include "look/ColorSet.h"
#include "look/MaterialHolder.h"

namespace {
// The materials one owner type should put on the chain's head and on the balls behind it. They are
// held as getters because `kCases` is filled before the fixture builds the scene; each is called
// only when its check runs.
struct MaterialCase {
    const char* name;
    OwnerType ownerType;
    Material* (*headDisc)();
    Material* (*headTrail)();
    Material* (*bodyDisc)();
    Material* (*bodyTrail)();
};

// Only the boss row tells head from body: its head wears the boss materials and the rest the enemy
// ones.
const MaterialCase kCases[] = {
    {"player", OwnerType::PLAYER, &MaterialHolder::_Material_Player,
     &MaterialHolder::_Material_Trail_Player, &MaterialHolder::_Material_Player,
     &MaterialHolder::_Material_Trail_Player},
    {"boss", OwnerType::BOSS, &MaterialHolder::_Material_Boss,
     &MaterialHolder::_Material_Trail_Boss, &MaterialHolder::_Material_Enemy,
     &MaterialHolder::_Material_Trail_Enemy},
    {"horizontal", OwnerType::HORIZONTAL, &MaterialHolder::_Material_Enemy,
     &MaterialHolder::_Material_Trail_Enemy, &MaterialHolder::_Material_Enemy,
     &MaterialHolder::_Material_Trail_Enemy},
    {"vertical", OwnerType::VERTICAL, &MaterialHolder::_Material_PickUp,
     &MaterialHolder::_Material_Trail_PickUp, &MaterialHolder::_Material_PickUp,
     &MaterialHolder::_Material_Trail_PickUp},
};
}  // namespace

// The chain that the left arrow moves takes each type in turn; the key press recolors it.
TEST_F(CaptureTest, KeyPressRecolorsEachOwnerTypeHeadAndBody) {
    SS_BallOwner& owner = *scene->_ballOwner_MoveLeft;
    for (const MaterialCase& c : kCases) {
        // The chain starts as a horizontal one, in enemy materials. In the order of `kCases` the
        // expected head then differs from the previous one at each step, so a head that was not
        // recolored fails. The body stays in enemy materials from boss to horizontal.
        owner._ownerType = c.ownerType;
        Press(KeyCode::LeftArrow);
        const SS_Ball& head = *owner._ball_List.front();
        EXPECT_EQ(head._renderer_Model->sharedMaterial(), c.headDisc()) << c.name;
        EXPECT_EQ(head._renderer_Trail->sharedMaterial(), c.headTrail()) << c.name;
        for (size_t i = 1; i < owner._ball_List.size(); ++i) {
            const SS_Ball& body = *owner._ball_List[i];
            EXPECT_EQ(body._renderer_Model->sharedMaterial(), c.bodyDisc()) << c.name << i;
            EXPECT_EQ(body._renderer_Trail->sharedMaterial(), c.bodyTrail()) << c.name << i;
        }
    }
}

// Player and boss colors are checked on the ball materials, pick-up and enemy colors on the band
// materials.
TEST_F(CaptureTest, MaterialsCarryTheChainColors) {
    EXPECT_EQ(MaterialHolder::_Material_Player()->color, ColorSet::_Color_Player());
    EXPECT_EQ(MaterialHolder::_Material_Boss()->color, ColorSet::_Color_Boss());
    EXPECT_EQ(MaterialHolder::_Material_CreateEffect_PickUp()->color, ColorSet::_Color_PickUp());
    EXPECT_EQ(MaterialHolder::_Material_CreateEffect_Enemy()->color, ColorSet::_Color_Enemy());
}

TEST_F(CaptureTest, TypeWithoutColorsKeepsTheCurrentMaterials) {
    SS_Ball& ball = *scene->_player->_HeadBall();
    // The head already wears the player's materials, so the checks below tell keeping them from
    // clearing them.
    scene->_player->_ownerType = static_cast<OwnerType>(7);  // as from a damaged template
    ball.Refresh_Color();
    EXPECT_EQ(ball._renderer_Model->sharedMaterial(), MaterialHolder::_Material_Player());
    EXPECT_EQ(ball._renderer_Trail->sharedMaterial(), MaterialHolder::_Material_Trail_Player());
}

TEST_F(CaptureTest, BallWithoutChainGetsNoMaterial) {
    SS_Ball& ball = *scene->_player->_HeadBall();
    // Only the ball's link to its chain is cut; both getters must then answer null instead of
    // following it.
    ball._owner = nullptr;
    EXPECT_EQ(ball.GetEndMaterial(), nullptr);
    EXPECT_EQ(ball.GetTrailMaterial(), nullptr);
}
