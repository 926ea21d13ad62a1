// A field as the game draws it: frame lines, chains of numbered balls with their glows and
// trails, a spawn warning, and lines of English and Korean text, on the logical 1080 x 1920
// screen. Checked at a few telling pixels; with PLIMBO_RENDER_SHOWCASE=FILE.png in the
// environment the picture is also written out to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/font.h"
#include "platform/render/RenderFixture.h"
#include "platform/sdl/render/Screenshot.h"

namespace {
const Color kBackground(0.0627f, 0.0627f, 0.0627f);
const Color kLine(0.9686f, 0.9686f, 0.9686f);
const Color kGlow(0.9686f, 0.9686f, 0.9686f, 0.3f);
const Color kPlayer(0.4435f, 0.5936f, 1.0f);
const Color kEnemy(1.0f, 0.4035f, 0.5535f);
const Color kBoss(1.0f, 0.1309f, 0.1309f);
const Color kPickUp(0.3529f, 0.803f, 0.203f);
// 24 steps of 1/60 s are 0.4 s, longer than the trails' 0.35 s, so the trails have their full
// length when the picture is taken.
constexpr int kSteps = 24;
constexpr float kFrame = 1.0f / 60.0f;

class RenderShowcaseTest : public RenderTest {
protected:
    struct Ball {
        GameObject* root;
        TrailRenderer* trail;
        TrailRenderer* trailShadow;
        Vector3 velocity;
    };

    // The fonts come before the chains, because AddBall gives labelFont to the labels, and Animate
    // comes last, because it moves the balls the chains have added.
    void SetUp() override {
        RenderTest::SetUp();
        screen.SetScreenSize(1080, 1920);
        labelFont = Font::Find("Comfortaa:bold");
        koreanFont = Font::Find("NanumSquareRound:bold");
        ASSERT_NE(labelFont, nullptr) << "fonts-comfortaa is not installed";
        ASSERT_NE(koreanFont, nullptr) << "fonts-nanum is not installed";
        // The camera's size is half the height of its view: 12 x 1920 / 1080 = 21.33 units, which
        // makes the view 24 units wide, the width of the field.
        AddCamera(kBackground, 0.0f, 24.0f * 0.5f * (1920.0f / 1080.0f));
        AddFrame();
        AddChain(kPlayer, {0.0f, -1.5f}, {0.0f, 1.0f}, {6, 5, 3, 1});
        AddChain(kBoss, {5.5f, 0.0f}, {-1.0f, 0.0f}, {7, 4});
        AddChain(kEnemy, {-3.0f, 6.0f}, {1.0f, 0.0f}, {4, 3, 1});
        AddChain(kPickUp, {-6.0f, -4.0f}, {0.0f, -1.0f}, {2, 1});
        AddChain(kEnemy, {8.0f, -6.0f}, {1.0f, 0.0f}, {12});
        AddWarning();
        AddText("PLIMBO", labelFont, 3.2f, {0.0f, 15.5f, 0.0f});
        AddText("BEST 128.50", labelFont, 1.1f, {0.0f, 12.6f, 0.0f});
        AddText("최고 기록 128.50 · 한 번 더!", koreanFont, 1.1f, {0.0f, -12.8f, 0.0f});
        Animate();
    }

    // The lines lie just outside the 24 by 19.8 field: the top one is centred at 9.95 and covers
    // 9.9 to 10.0. The side lines are two line widths longer than the field is high, which fills
    // the corners.
    void AddFrame() {
        const float w = 24.0f, h = 19.8f, lw = 0.1f;
        AddLine({0.0f, (h + lw) / 2}, {w, lw});
        AddLine({0.0f, -(h + lw) / 2}, {w, lw});
        AddLine({-(w + lw) / 2, 0.0f}, {lw, h + 2 * lw});
        AddLine({(w + lw) / 2, 0.0f}, {lw, h + 2 * lw});
    }
    void AddLine(Vector2 position, Vector2 scale) {
        MeshRenderer* line =
            AddShape(Shader::FlatQuad, kLine, {position.x, position.y, 0.0f}, 1.0f);
        line->transform().localScale = {scale.x, scale.y, 0.0f};
    }

    void AddWarning() {
        // A spawn warning at the right edge at its peak: turned so the band fades into the field.
        MeshRenderer* band =
            AddShape(Shader::GradientQuad, Color(kEnemy.r, kEnemy.g, kEnemy.b, 0.375f),
                     {12.0f - 2.4f, 0.0f, 0.1f}, 1.0f);
        // A quarter turn brings the opaque bottom to the right edge. The 19.8 then runs up the
        // field and the 4.8 across it, so the centre at 9.6 makes the band cover x from 7.2 to 12.
        band->transform().localEulerAngles = {0.0f, 0.0f, 90.0f};
        band->transform().localScale = {19.8f, 4.8f, 0.0f};
    }

    void AddText(const char* text, Font* font, float size, Vector3 position) {
        TextMesh* label = AddLabel(text, font, size, position);
        label->color = Color(0.9686f, 0.9686f, 0.9686f);
    }

    // Lines the balls up behind the head, against the direction of travel, with 0.1 between
    // neighbouring rims. Powers 6, 5, 3, 1 have radii 1.5, 1.4, 1.2, 1.0 and so lie 0, 3.0, 5.7
    // and 8.0 behind the head.
    void AddChain(Color color, Vector2 head, Vector2 direction, std::initializer_list<int> powers) {
        float along = 0.0f;
        float previousRadius = 0.0f;
        for (int power : powers) {
            const float radius = 0.1f * static_cast<float>(power) + 0.9f;
            if (previousRadius > 0.0f) {
                along += previousRadius + 0.1f + radius;
            }
            previousRadius = radius;
            const Vector3 position{head.x - direction.x * along, head.y - direction.y * along,
                                   0.0f};
            balls.push_back(AddBall(color, power, radius, position));
            // Distance per step of Animate, not per second.
            balls.back().velocity = Vector3(direction.x, direction.y, 0.0f) * 0.24f;
        }
    }

    Ball AddBall(Color color, int power, float radius, Vector3 position) {
        GameObject* root = GameObject::Create("Ball");
        root->transform().localPosition = position;
        // Higher powers lie nearer, from -0.3 for 1 to -0.5 for 9, a step of 0.025. The label goes
        // half a step in front of its own disc and so stays behind a disc one power higher.
        const float z = Mathf::Lerp(-0.3f, -0.5f, static_cast<float>(power - 1) / 8.0f);
        const Vector3 shadowOffset{-0.12f, -0.24f, 0.0f};
        AddShape(Shader::Disc, color, {0.0f, 0.0f, z}, 2.0f * radius, &root->transform());
        // Behind the discs, whose z is negative; the trail's shadow goes farther back still, at
        // 0.2.
        AddShape(Shader::Disc, kGlow, shadowOffset + Vector3(0.0f, 0.0f, 0.1f), 2.0f * radius,
                 &root->transform());
        GameObject* label = GameObject::Create("Label", &root->transform());
        label->transform().localPosition = {0.0f, 0.0f, z - 0.0125f};
        label->transform().localScale = Vector3::one() * (0.2f * radius);
        auto* text = label->AddComponent<TextMesh>();
        text->text = std::to_string(power);
        text->font = labelFont;
        text->fontStyle = FontStyle::Bold;
        text->color = Color(0.9686f, 0.9686f, 0.9686f);
        text->characterSize = text->text.size() == 1 ? 6.4f : 4.6f;
        return {root,
                AddTrail(root, color, radius, {0.0f, 0.0f, 0.0f}),
                AddTrail(root, kGlow, radius, shadowOffset + Vector3(0.0f, 0.0f, 0.2f)),
                {}};
    }

    TrailRenderer* AddTrail(GameObject* root, Color color, float radius, Vector3 offset) {
        GameObject* object = GameObject::Create("Trail", &root->transform());
        object->transform().localPosition = offset;
        auto* trail = object->AddComponent<TrailRenderer>();
        trail->SetSharedMaterial(NewMaterial(Shader::Trail, color));
        trail->startWidth = radius;
        trail->endWidth = 0.0f;
        trail->time = 0.35f;
        trail->startColor = Color(1.0f, 1.0f, 1.0f, 0.55f);
        trail->endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
        return trail;
    }

    // The chains travel into the places given, sampling their trails as the host loop does.
    void Animate() {
        const auto ticks = static_cast<int64_t>(kFrame * TimeControl::kTicksPerSecond);
        // Back by 24 x 0.24 = 5.76 units, so that the steps below end at the places AddChain gave.
        for (Ball& b : balls) {
            b.root->transform().localPosition -= b.velocity * static_cast<float>(kSteps);
        }
        // One sample more than there are moves: step 0 records the starting place. BeginFrame
        // comes before the samples, which take their time from Time::time().
        for (int step = 0; step <= kSteps; ++step) {
            TimeControl::BeginFrame(ticks, ticks);
            for (Ball& b : balls) {
                if (step > 0) {
                    b.root->transform().localPosition += b.velocity;
                }
                b.trail->Sample(Time::time());
                b.trailShadow->Sample(Time::time());
            }
        }
    }

    Font* labelFont = nullptr;
    Font* koreanFont = nullptr;
    std::vector<Ball> balls;
};

TEST_F(RenderShowcaseTest, DrawsTheFieldAsTheGameShowsIt) {
    Picture picture(540, 960);
    ASSERT_TRUE(picture.Render());
    // A second, full-size rendering, made only when the variable is set; the checks below use the
    // half-size picture either way.
    if (const char* path = std::getenv("PLIMBO_RENDER_SHOWCASE")) {
        ASSERT_TRUE(RenderSceneToPng(path, 1080, 1920));
    }
    // 22.5 pixels per world unit at this size; the world origin is the middle of the picture.
    auto at = [&](float x, float y) {
        // World y points up and picture rows count down, hence the minus: (5, 9.95) becomes column
        // 382, row 256.
        return picture.At(static_cast<int>(270.0f + x * 22.5f),
                          static_cast<int>(480.0f - y * 22.5f));
    };
    const Rgba background = at(-9.0f, 9.0f);
    EXPECT_NEAR(background.r, 16, 2);
    // The player's head is a flat disc of its color with a white number on it.
    const Rgba playerBody = at(0.0f - 1.2f, -1.5f);
    // 1.2 units left of the centre is still inside the disc's radius of 1.5. Its blue is 1.0 x 255
    // and its red 0.4435 x 255 = 113.
    EXPECT_NEAR(playerBody.b, 255, 2);
    EXPECT_NEAR(playerBody.r, 113, 3);
    int white = 0;
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -12; dx <= 12; ++dx) {
            const Rgba p = picture.At(270 + dx, static_cast<int>(480.0f + 1.5f * 22.5f) + dy);
            white += (p.r > 240 && p.g > 240 && p.b > 240) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);
    // The top frame line is drawn in its color across the field.
    const Rgba line = at(5.0f, 9.95f);
    // The line is only 0.1 x 22.5 = 2.25 pixels thick, so the probe may meet a partly covered row;
    // its full color would be 247.
    EXPECT_GT(line.r, 200);
}
}  // namespace
