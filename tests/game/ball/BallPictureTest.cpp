// Balls as the screen shows them: chains of each color with their numbers, shadows and trails
// under the main camera, checked at telling pixels. With PLIMBO_BALL_PICTURE=DIR in the
// environment the pictures are also written there as PNG files, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/render.h"
#include "game/ball/BallWorld.h"
#include "look/FontHolder.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/render/Picture.h"
#include "platform/system.h"

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The white label's extent around a world point, in world units: the rows and columns, within
// a square of the given half size, that hold a white pixel.
struct Extent {
    float width = 0.0f;
    float height = 0.0f;
};

class BallPicture : public BallWorld {
protected:
    struct Chain {
        std::vector<Ball*> balls;
        Vector3 velocity;
    };

    void SetUp() override {
        BallWorld::SetUp();
        System::Install(&screen);
        FontHolder::_currentFont = FontHolder::FindFont(FontHolder::EnglishSource);
        ASSERT_NE(FontHolder::_currentFont, nullptr);
    }
    void TearDown() override {
        FontHolder::_currentFont = nullptr;
        BallWorld::TearDown();
        System::Install(nullptr);
    }

    // The main camera of the game at level 1: 24 units across the portrait screen.
    void AddCamera(float width) {
        GameObject* object = GameObject::Create("Main Camera");
        object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
        Camera* camera = object->AddComponent<Camera>();
        camera->isMain = true;
        camera->orthographicSize = width * 0.5f * 1920.0f / 1080.0f;
        camera->backgroundColor = ColorSet::_Color_Background();
        pixelsPerUnit = static_cast<float>(kWidth) / width;
    }

    // Balls in a row behind the head at the chain's spacing. They start kTravelFrames fixed
    // steps back along `direction`, so Travel brings the head to `head` with trails behind.
    Chain AddChain(OwnerType type, Vector3 head, Vector3 direction,
                   std::initializer_list<int> powers) {
        BallOwner* owner = MakeOwner(type);
        Chain chain{{}, direction * InGame_Imp::_BallSpeedPerFrame_Default()};
        const Vector3 start = head - chain.velocity * static_cast<float>(kTravelFrames);
        float behind = 0.0f;
        int previous = 0;
        for (int power : powers) {
            if (previous != 0) {
                behind += InGame_Imp::GetBallRadius_ByPower(previous) +
                          InGame_Imp::GetBallRadius_ByPower(power) + InGame_Imp::_BallGap();
            }
            previous = power;
            chain.balls.push_back(MakeBall(owner, power, start - direction * behind));
        }
        chains.push_back(chain);
        return chain;
    }

    // The chains travel into their places, trails sampled every frame as the host loop does.
    void Travel() {
        for (int frame = 0; frame <= kTravelFrames; ++frame) {
            TimeControl::BeginFrame(kFrame, kFrame);
            for (Chain& chain : chains) {
                for (Ball* ball : chain.balls) {
                    if (frame > 0) {
                        ball->_transform->localPosition += chain.velocity;
                    }
                    ball->_renderer_Trail->Sample(Time::time());
                    ball->_renderer_Trail_Shadow->Sample(Time::time());
                }
            }
        }
    }

    void Render(const char* name) {
        ASSERT_TRUE(picture.Render());
        if (const char* dir = std::getenv("PLIMBO_BALL_PICTURE")) {
            ASSERT_TRUE(RenderSceneToPng(std::string(dir) + "/" + name, 1080, 1920));
        }
    }

    Rgba At(Vector3 world) const { return picture.AtCentred({world.x, world.y}, pixelsPerUnit); }
    static void ExpectNear(Rgba seen, Rgba wanted, int tolerance) {
        EXPECT_NEAR(seen.r, wanted.r, tolerance);
        EXPECT_NEAR(seen.g, wanted.g, tolerance);
        EXPECT_NEAR(seen.b, wanted.b, tolerance);
    }
    // White label pixels in a square of the given half size around a world point.
    int WhitePixels(Vector3 centre, float halfSize) const {
        int white = 0;
        const float step = 1.0f / pixelsPerUnit;
        for (float dy = -halfSize; dy <= halfSize; dy += step) {
            for (float dx = -halfSize; dx <= halfSize; dx += step) {
                const Rgba p = At(centre + Vector3(dx, dy, 0.0f));
                white += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
            }
        }
        return white;
    }

    Extent WhiteExtent(Vector3 centre, float halfSize) const {
        const float step = 1.0f / pixelsPerUnit;
        float left = halfSize, right = -halfSize, bottom = halfSize, top = -halfSize;
        for (float dy = -halfSize; dy <= halfSize; dy += step) {
            for (float dx = -halfSize; dx <= halfSize; dx += step) {
                const Rgba p = At(centre + Vector3(dx, dy, 0.0f));
                if (p.r > 230 && p.g > 230 && p.b > 230) {
                    left = std::min(left, dx);
                    right = std::max(right, dx);
                    bottom = std::min(bottom, dy);
                    top = std::max(top, dy);
                }
            }
        }
        return {std::max(0.0f, right - left + step), std::max(0.0f, top - bottom + step)};
    }
    static constexpr int64_t kFrame = TimeControl::kTicksPerSecond / 60;
    static constexpr int kTravelFrames = 45;
    HeadlessSystem screen{{.screenWidth = 1080, .screenHeight = 1920, .dataDirectory = "./"}};
    Picture picture{kWidth, kHeight};
    float pixelsPerUnit = 1.0f;
    std::vector<Chain> chains;
};

TEST_F(BallPicture, ChainsShowTheirColorsNumbersShadowsAndTrails) {
    playerPower = 6;
    AddCamera(InGame_Imp::_CameraWidth_Current());
    const Chain player =
        AddChain(OwnerType::PLAYER, {0.0f, -1.0f, 0.0f}, Vector3::up(), {6, 5, 3, 1});
    const Chain boss = AddChain(OwnerType::BOSS, {5.0f, 0.0f, 0.0f}, Vector3::left(), {7, 4});
    const Chain enemy =
        AddChain(OwnerType::HORIZONTAL, {-2.0f, 6.0f, 0.0f}, Vector3::right(), {4, 3, 1});
    AddChain(OwnerType::HORIZONTAL, {7.0f, -6.0f, 0.0f}, Vector3::right(), {12});
    const Chain pickUp =
        AddChain(OwnerType::VERTICAL, {-6.0f, -3.0f, 0.0f}, Vector3::down(), {2, 1});
    Travel();
    Render("balls.png");

    const Rgba background = Bytes(ColorSet::_Color_Background());
    ExpectNear(At({-10.0f, 10.0f, 0.0f}), background, 2);
    struct Sample {
        const Ball* ball;
        Color color;
    };
    // The bigger enemy of the boss chain shows the boss color, its 4 the enemy color.
    const Sample discs[] = {{player.balls[0], ColorSet::_Color_Player()},
                            {boss.balls[0], ColorSet::_Color_Boss()},
                            {boss.balls[1], ColorSet::_Color_Enemy()},
                            {enemy.balls[0], ColorSet::_Color_Enemy()},
                            {pickUp.balls[0], ColorSet::_Color_PickUp()}};
    for (const Sample& s : discs) {
        SCOPED_TRACE(s.ball->_Power());
        const Vector3 centre = s.ball->_transform->localPosition;
        const float r = InGame_Imp::GetBallRadius_ByPower(s.ball->_Power());
        // Beside the number, inside the disc.
        ExpectNear(At(centre + Vector3(0.8f * r, 0.0f, 0.0f)), Bytes(s.color), 3);
        EXPECT_GT(WhitePixels(centre, 0.4f * r), 8);
    }
    // The shadow peeks out at the lower left: the background lightened by the 0.3 white.
    const Vector3 head = player.balls[0]->_transform->localPosition;
    const float r6 = InGame_Imp::GetBallRadius_ByPower(6);
    const Rgba shadow = At(head + Vector3(-0.45f * r6, -r6 - 0.12f, 0.0f));
    EXPECT_GT(shadow.r, background.r + 40);
    EXPECT_LT(shadow.r, 140);
    // The trail fades behind the tail of the pick-up chain, which runs down.
    const Vector3 tail = pickUp.balls[1]->_transform->localPosition;
    const Rgba nearTrail = At(tail + Vector3(0.0f, 2.0f, 0.0f));
    const Rgba farTrail = At(tail + Vector3(0.0f, 7.0f, 0.0f));
    EXPECT_GT(nearTrail.g, farTrail.g);
    EXPECT_GT(farTrail.g, background.g);
}

// Numbers read at a glance: one digit stands about 0.9 of the radius tall, and longer numbers
// shrink only as far as they must to fit, in both languages' fonts.
TEST_F(BallPicture, ADigitStandsNineTenthsOfTheRadiusAndLongerNumbersFit) {
    playerPower = 1000;
    AddCamera(12.0f);
    BallOwner* owner = MakeOwner(OwnerType::HORIZONTAL);
    const int powers[] = {1, 8, 12, 128};
    struct Column {
        const char* font;
        FontHolder::FontSource source;
        float x;
        std::vector<Ball*> balls;
    };
    Column columns[] = {{"English", FontHolder::EnglishSource, -3.0f, {}},
                        {"Korean", FontHolder::KoreanSource, 3.0f, {}}};
    for (Column& column : columns) {
        FontHolder::_currentFont = FontHolder::FindFont(column.source);
        for (size_t i = 0; i < std::size(powers); ++i) {
            const float y = 7.5f - 5.0f * static_cast<float>(i);
            Ball* ball = MakeBall(owner, powers[i], {column.x, y, 0.0f});
            ball->SetRadius(2.0f);
            column.balls.push_back(ball);
        }
    }
    Render("digits.png");
    for (const Column& column : columns) {
        for (const Ball* ball : column.balls) {
            SCOPED_TRACE(std::string(column.font) + " " + std::to_string(ball->_Power()));
            const Extent e = WhiteExtent(ball->_transform->localPosition, 2.0f);
            if (ball->_Power() == 8) {
                EXPECT_GT(e.height, 0.8f * 2.0f);
                EXPECT_LT(e.height, 1.0f * 2.0f);
            }
            EXPECT_GT(e.height, 0.6f * 2.0f);  // longer numbers shrink, but not to small print
            EXPECT_LT(e.width, 1.6f * 2.0f);   // a margin of a fifth of the radius on each side
        }
    }
}

// The label scales with its disc, so the fit of a number does not depend on the ball's size;
// three digits still leave a margin of disc on both sides.
TEST_F(BallPicture, NumbersUpToThreeDigitsFitInsideTheirDisc) {
    playerPower = 1000;
    AddCamera(12.0f);
    BallOwner* owner = MakeOwner(OwnerType::HORIZONTAL);
    const int powers[] = {8, 64, 128};
    std::vector<Ball*> balls;
    for (size_t i = 0; i < 3; ++i) {
        Ball* ball = MakeBall(owner, powers[i], {0.0f, 7.0f - 7.0f * static_cast<float>(i), 0.0f});
        ball->SetRadius(2.0f);  // the same visible size for all three
        balls.push_back(ball);
    }
    Render("labels.png");
    for (Ball* ball : balls) {
        SCOPED_TRACE(ball->_Power());
        const Vector3 centre = ball->_transform->localPosition;
        EXPECT_GT(WhitePixels(centre, 0.5f), 8);
        const Rgba enemy = Bytes(ColorSet::_Color_Enemy());
        for (float x : {-1.85f, 1.85f}) {
            ExpectNear(At(centre + Vector3(x, 0.0f, 0.0f)), enemy, 3);
        }
        EXPECT_EQ(WhitePixels(centre + Vector3(1.7f, 0.0f, 0.0f), 0.1f), 0);
        EXPECT_EQ(WhitePixels(centre + Vector3(-1.7f, 0.0f, 0.0f), 0.1f), 0);
    }
}
}  // namespace
