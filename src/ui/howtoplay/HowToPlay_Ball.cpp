/*
 * Draws a numbered ball and places other balls and arrows against its rim. Initialize must come
 * first, because it stores the size as the disc's scale, and StackAfter and PutAtEdge read it back
 * from there.
 */
#include "ui/howtoplay/HowToPlay_Ball.h"

#include <string>

#include "look/ColorSet.h"

namespace {
// The in-game radius of a ball of `power`, in field units.
float RadiusRatio(int power) {
    // Power 1 gives 1.0 and each further step adds 0.1, so power 4 gives 1.3.
    return static_cast<float>(power) * 0.1f + 0.9f;
}
}  // namespace

void HowToPlay_Ball::Initialize(int ballPower, int powerCriteria, OwnerType ownerType) {
    _label_Power->color = ColorSet::_Color_TextWhite();
    _label_Power->text = std::to_string(ballPower);

    const float s = ScaleOf(ballPower, powerCriteria);
    _texture_Ball->transform().localScale = Vector3(s, s, s);
    _label_Power->transform().localScale = Vector3(s, s, s);

    switch (ownerType) {
        case OwnerType::PLAYER:
            _texture_Ball->color = ColorSet::_Color_Player();
            break;
        case OwnerType::BOSS:
            _texture_Ball->color = ColorSet::_Color_Boss();
            break;
        case OwnerType::VERTICAL:
            _texture_Ball->color = ColorSet::_Color_PickUp();
            break;
        case OwnerType::HORIZONTAL:
            _texture_Ball->color = ColorSet::_Color_Enemy();
            break;
    }
    if (_texture_Ring != nullptr) {
        // Set on every call, so a ball given a new owner or color mode also loses its ring again.
        const bool enemy = ownerType == OwnerType::BOSS || ownerType == OwnerType::HORIZONTAL;
        _texture_Ring->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
        _texture_Ring->gameObject().SetActive(enemy && ColorSet::_IsColorBlindSafe());
    }
}

float HowToPlay_Ball::ScaleOf(int ballPower, int powerCriteria) {
    // Power 3 against a reference of 1 gives 1.2 / 1.0 = 1.2.
    return RadiusRatio(ballPower) / RadiusRatio(powerCriteria);
}

float HowToPlay_Ball::scale() const {
    return _texture_Ball->transform().localScale.x;
}

void HowToPlay_Ball::StackAfter(const HowToPlay_Ball& previous, Vector3 direction) {
    // Both positions are local, so the balls need the same parent. With a unit direction and
    // scales 1 and 1.2, the centres end up 53 + 63.6 + 5 = 121.6 apart.
    transform().localPosition = previous.transform().localPosition +
                                direction * (kRadius * previous.scale()) +
                                direction * (kRadius * scale() + kStackGap);
}

void HowToPlay_Ball::PutAtEdge(Transform& arrow, Vector3 direction) const {
    arrow.localPosition = transform().localPosition + direction * (kRadius * scale());
}
