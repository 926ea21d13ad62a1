// One numbered ball of a tutorial picture: a disc and its number, drawn at the size the ball
// would have in play relative to the page's reference number. Pages also place their other
// balls and arrows against a ball's rim, so the placement rules live here too.
#pragma once

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "records/GameEnums.h"

class HowToPlay_Ball : public Component {
public:
    // Radius in page units of a ball picture at scale 1.
    static constexpr float kRadius = 53.0f;
    // Empty space between two stacked discs.
    static constexpr float kStackGap = 5.0f;

    UILabel* _label_Power = nullptr;
    UISprite* _texture_Ball = nullptr;
    // A dark ring over the disc (a child of it), shown on the enemies' and the boss's balls
    // under the color-blind safe colors.
    UISprite* _texture_Ring = nullptr;

    // Shows `ballPower`, sized against `powerCriteria` and colored by its owner.
    void Initialize(int ballPower, int powerCriteria, OwnerType ownerType);

    // The in-game size ratio of the two numbers: 1 for the reference number.
    static float ScaleOf(int ballPower, int powerCriteria);
    // The disc's scale, which is the ball's size on the page.
    float scale() const;
    // Moves this ball next to `previous` toward `direction`, rims kStackGap apart.
    void StackAfter(const HowToPlay_Ball& previous, Vector3 direction);
    // Moves `arrow` onto this ball's rim on the `direction` side.
    void PutAtEdge(Transform& arrow, Vector3 direction) const;
};
