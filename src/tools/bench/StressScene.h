// The stress scene of the frame benchmarks, built through the seam as the game builds its
// field: 300 numbered discs of radius 10-44 px with translucent shadows, each with a trail of
// 16 points, four frame lines and a line each of Korean and English text, on a 540 x 960
// screen where one world unit is one pixel. The discs drift and bounce inside the frame, so
// the trails keep renewing. The same seed always gives the same scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"

struct StressBall {
    Vector3 position;  // world, pixels from the centre, y up
    Vector3 velocity;  // per frame
    float radius = 10.0f;
    float z = 0.0f;
    Color color;
    int number = 1;
};

class StressScene {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr int kBalls = 300;
    static constexpr int kTrailPoints = 16;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kInset = 12.0f;  // frame lines stand this far inside the screen
    static constexpr float kLineWidth = 4.0f;
    static constexpr float kTextSize = 30.0f;
    static constexpr const char* kKoreanText = "공을 모아 더 큰 수를 만드세요 · 최고 기록 128.50";
    static constexpr const char* kEnglishText = "Merge the balls, make bigger numbers: 128.50";

    // The scene as data, before it is built; the baseline benchmark draws from this.
    static std::vector<StressBall> Describe(unsigned seed);
    static Vector3 ShadowOffset() { return {-3.0f, -6.0f, 0.1f}; }

    // Builds the scene into the (empty) seam scene. False when a font is missing (logged).
    bool Build(unsigned seed);

    Font* labelFont() const { return _labelFont; }
    Font* koreanFont() const { return _koreanFont; }
    Font* englishFont() const { return _englishFont; }

private:
    // Returns the ball's root.
    Transform* AddBall(const StressBall& ball);
    void AddFrameAndText();
    Material* NewMaterial(Shader shader, Color color);

    Font* _labelFont = nullptr;
    Font* _koreanFont = nullptr;
    Font* _englishFont = nullptr;
    std::vector<std::unique_ptr<Material>> _materials;
};

// Moves the stress scene's balls each frame and bounces them off the frame.
class StressMotion : public Behaviour {
public:
    struct Mover {
        Transform* transform;
        Vector3 velocity;
        float radius;
    };
    std::vector<Mover> movers;
    void Update() override;
};
