// Shapes far larger than the picture: a translucent interface veil and turned bands that
// cover the whole view must still draw as the flat colors they are, at every output size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/startstate.h"
#include "engine/ui.h"
#include "platform/render/RenderFixture.h"

namespace {
struct OutputSize {
    int width;
    int height;
};

constexpr OutputSize kSizes[] = {{1080, 1920}, {720, 1280}, {540, 960}, {1280, 720}, {720, 960}};
constexpr float kPi = 3.14159265f;

class LargeShapeTest : public ::testing::TestWithParam<OutputSize> {
protected:
    void SetUp() override {
        System::Install(screen.get());
        Scene::Clear();
        TimeControl::Reset();
    }
    void TearDown() override {
        Scene::Clear();
        StartState::Restore();
    }

    void AddWhiteCamera() {
        GameObject* object = GameObject::Create("Camera");
        object->transform().localPosition = {0.0f, 0.0f, -10.0f};
        Camera* camera = object->AddComponent<Camera>();
        camera->backgroundColor = Color::white();
        camera->orthographicSize = 100.0f;
    }

    // A veil of `size` units over the interface, its centre `x` units right of the screen's.
    static void AddVeil(float x, int size) {
        GameObject* root = UIRoot::Create("UI Root");
        GameObject* veil = GameObject::Create("Veil", &root->transform());
        veil->transform().localPosition = {x, 0.0f, 0.0f};
        UISprite* sprite = veil->AddComponent<UISprite>();
        sprite->width = size;
        sprite->height = size;
        sprite->color = Color::black();
        sprite->alpha = 0.7f;
    }

    // Pixels of a grid over the picture whose gray is more than `tolerance` from
    // expected(x, y); a negative expectation skips the pixel.
    template <class Expected>
    static int PixelsOff(const Picture& picture, int tolerance, Expected expected) {
        int off = 0;
        for (int y = 0; y < picture.height(); y += 7) {
            for (int x = 0; x < picture.width(); x += 7) {
                const int e = expected(x, y);
                const Rgba p = picture.At(x, y);
                off += e >= 0 && (std::abs(p.r - e) > tolerance || std::abs(p.g - e) > tolerance ||
                                  std::abs(p.b - e) > tolerance)
                           ? 1
                           : 0;
            }
        }
        return off;
    }

    Material bandMaterial{Shader::GradientQuad};
    std::unique_ptr<HeadlessSystem> screen =
        std::make_unique<HeadlessSystem>(HeadlessSystemSettings{.screenWidth = GetParam().width,
                                                                .screenHeight = GetParam().height,
                                                                .dataDirectory = "./"});
};

TEST_P(LargeShapeTest, TranslucentVeilLargerThanTheScreenDarkensAllOfIt) {
    AddWhiteCamera();
    AddVeil(0.0f, 4000);
    Picture picture(GetParam().width, GetParam().height);
    ASSERT_TRUE(picture.Render());
    EXPECT_EQ(PixelsOff(picture, 3, [](int, int) { return 77; }), 0);
}

// Clipped to the picture, the part on screen keeps its edge where it was.
TEST_P(LargeShapeTest, VeilReachingFarOffScreenKeepsItsEdgeOnScreen) {
    AddWhiteCamera();
    AddVeil(2000.0f, 4000);  // its left edge on the screen's centre line
    Picture picture(GetParam().width, GetParam().height);
    ASSERT_TRUE(picture.Render());
    const int middle = picture.width() / 2;
    EXPECT_EQ(PixelsOff(picture, 3,
                        [middle](int x, int) {
                            return x < middle - 1 ? 255 : (x > middle + 1 ? 77 : -1);
                        }),
              0);
}

// A band turned 30 degrees and far larger than the view: its gradient, clear at the top of
// its square and opaque at the bottom, is a plane over the picture, black over white.
TEST_P(LargeShapeTest, TurnedBandCoveringTheViewKeepsItsGradient) {
    AddWhiteCamera();
    constexpr float kAngle = 30.0f;
    constexpr float kSize = 500.0f;
    GameObject* object = GameObject::Create("Band");
    object->transform().localEulerAngles = {0.0f, 0.0f, kAngle};
    object->transform().localScale = {kSize, kSize, kSize};
    bandMaterial.color = Color::black();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(&bandMaterial);

    Picture picture(GetParam().width, GetParam().height);
    ASSERT_TRUE(picture.Render());
    const float unitsPerPixel = 200.0f / static_cast<float>(picture.height());
    const float c = std::cos(kAngle * kPi / 180.0f);
    const float s = std::sin(kAngle * kPi / 180.0f);
    const auto expected = [&](int x, int y) {
        const float wx = (static_cast<float>(x) + 0.5f - picture.width() * 0.5f) * unitsPerPixel;
        const float wy = (picture.height() * 0.5f - static_cast<float>(y) - 0.5f) * unitsPerPixel;
        const float localY = (-s * wx + c * wy) / kSize;  // the band's own y, -0.5 .. 0.5
        return static_cast<int>(std::lround(255.0f * (0.5f + localY)));
    };
    EXPECT_EQ(PixelsOff(picture, 4, expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LargeShapeTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<OutputSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });
}  // namespace
