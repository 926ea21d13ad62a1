// The atlas starts with the rows the start's pictures need and grows when a large digit size is
// first shown. The frame that makes it grow has already placed pictures from the smaller
// texture; they must still draw right, and so must the digits drawn before the growth, in that
// frame and in the next.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui.h"
#include "platform/render/RenderFixture.h"
#include "platform/sdl/render/SceneRenderer.h"

namespace {
constexpr int kTolerance = 2;

Font* LabelFont() {
    Font* font = Font::Find("Comfortaa:bold");
    return font != nullptr ? font : Font::AnyFont();
}

// White ink among the pixels of a box of the picture.
int WhitePixels(const Picture& picture, int x0, int y0, int x1, int y1) {
    int white = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba p = picture.At(x, y);
            white += (p.r >= 250 && p.g >= 250 && p.b >= 250) ? 1 : 0;
        }
    }
    return white;
}

using AtlasGrowthTest = RenderTest;

TEST_F(AtlasGrowthTest, TheShapeRowsHoldTheDigitSizesAScreenShows) {
    const Atlas atlas;
    EXPECT_LT(atlas.height(), atlas.pictureRows()) << "the start holds the white texel alone";
    EXPECT_LT(atlas.pictureRows(), atlas.fullHeight()) << "the largest digits wait below";
    // Line heights up to about 80 px, what a phone-sized window shows, come with the shapes.
    for (size_t level = 0; level <= 6; ++level) {
        EXPECT_EQ(atlas.RowsFor(level), atlas.pictureRows()) << level;
    }
    // Below the start rows, a larger size needs at least the rows of a smaller one.
    for (size_t level = 1; level < atlas.digitLevels(); ++level) {
        if (atlas.RowsFor(level - 1) > atlas.pictureRows()) {
            EXPECT_GE(atlas.RowsFor(level), atlas.RowsFor(level - 1)) << level;
        }
    }
    EXPECT_EQ(atlas.RowsFor(atlas.digitLevels() - 1), atlas.fullHeight());
}

// An interface of flat shapes over a clear world, as a first frame is, draws from the white
// texel alone: the texture keeps its start rows.
TEST_F(AtlasGrowthTest, InterfaceShapesAloneLeaveTheTextureAtItsStartRows) {
    AddCamera(Color::white());
    GameObject* root = UIRoot::Create("UI Root");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    UISprite* sprite = panel->AddComponent<UISprite>();
    sprite->width = 600;
    sprite->height = 400;
    sprite->color = Color::black();
    Picture picture(200, 200);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture.surface());
    ASSERT_NE(renderer, nullptr);
    {
        SceneRenderer scene(renderer);
        scene.Draw(FitLogicalScreen(200, 200));
        SDL_RenderFlush(renderer);
        EXPECT_LT(scene.atlas().height(), scene.atlas().pictureRows());
        const Rgba middle = picture.At(100, 100);
        EXPECT_LE(middle.r + middle.g + middle.b, kTolerance) << "the panel is drawn";
    }
    SDL_DestroyRenderer(renderer);
}

TEST_F(AtlasGrowthTest, AFrameThatGrowsTheTextureDrawsWhatItPlacedBefore) {
    AddCamera(Color::black());
    // Farthest first: the disc and the small number are placed before the large number.
    AddShape(Shader::Disc, Color(0.8f, 0.4f, 0.2f), {-70.0f, -70.0f, 1.0f}, 40.0f);
    AddLabel("4", LabelFont(), 30.0f, {-70.0f, 70.0f, 0.5f});
    AddLabel("1", LabelFont(), 180.0f, {30.0f, 0.0f, 0.0f});  // the top digit size

    Picture picture(200, 200);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture.surface());
    ASSERT_NE(renderer, nullptr);
    {
        SceneRenderer scene(renderer);
        const int startRows = scene.atlas().height();
        for (int frame = 0; frame < 2; ++frame) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            scene.Draw(FitLogicalScreen(200, 200));
            SDL_RenderFlush(renderer);
            EXPECT_GT(scene.atlas().height(), startRows);
            const Rgba disc = picture.AtWorld(-70.0f, -70.0f);
            EXPECT_NEAR(disc.r, 204, kTolerance) << "frame " << frame;
            EXPECT_NEAR(disc.g, 102, kTolerance) << "frame " << frame;
            EXPECT_NEAR(disc.b, 51, kTolerance) << "frame " << frame;
            EXPECT_GT(WhitePixels(picture, 15, 15, 45, 45), 20) << "small digit, frame " << frame;
            EXPECT_GT(WhitePixels(picture, 100, 20, 160, 180), 1000)
                << "large digit, frame " << frame;
        }
    }
    SDL_DestroyRenderer(renderer);
}
}  // namespace
