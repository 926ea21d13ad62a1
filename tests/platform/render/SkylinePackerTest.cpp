#include "platform/sdl/render/SkylinePacker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/render/Atlas.h"

namespace {
struct Rect {
    int x, y, w, h;
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

TEST(SkylinePackerTest, EachRectangleGoesAtTheLowestThenLeftmostPlaceWhereItFits) {
    struct Case {
        int w, h;
        SkylinePacker::Place expected;
    };
    const Case cases[] = {
        {60, 40, {0, 0}},    // tallest first, at the top left
        {40, 30, {60, 0}},   // beside it
        {50, 20, {0, 40}},   // no room on the top row: under the first, the lowest row free
        {40, 10, {60, 30}},  // under the second, which ends higher than the first
        {10, 5, {50, 40}},   // into the gap left of it
    };
    SkylinePacker packer(100);
    for (const Case& c : cases) {
        const SkylinePacker::Place at = packer.Add(c.w, c.h);
        EXPECT_EQ(at.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(at.y, c.expected.y) << c.w << "x" << c.h;
    }
    EXPECT_EQ(packer.height(), 60);
}

TEST(SkylinePackerTest, ManyRectanglesNeverOverlapAndStayInsideTheStrip) {
    SkylinePacker packer(256);
    std::vector<Rect> placed;
    int area = 0;
    for (int i = 0; i < 200; ++i) {
        const int w = 8 + (i * 37) % 90;
        const int h = 80 - (i * 13) % 70;  // roughly tallest first, as the atlas feeds it
        const SkylinePacker::Place at = packer.Add(w, h);
        const Rect r{at.x, at.y, w, h};
        ASSERT_GE(r.x, 0);
        ASSERT_LE(r.x + r.w, 256);
        for (const Rect& other : placed) {
            ASSERT_FALSE(r.Overlaps(other)) << i;
        }
        placed.push_back(r);
        area += w * h;
    }
    EXPECT_LT(packer.height(), 2 * area / 256) << "wastes no more than it uses";
}

// The atlas's own pictures, as they are laid out before any renderer exists.
TEST(SkylinePackerTest, TheAtlasPicturesAreDisjointAndInsideItsTexture) {
    Atlas atlas;
    std::vector<Rect> rects;
    auto add = [&](const Atlas::Region& r) {
        const float w = static_cast<float>(atlas.width());
        const float h = static_cast<float>(atlas.height());
        rects.push_back({static_cast<int>(r.u0 * w + 0.5f), static_cast<int>(r.v0 * h + 0.5f),
                         static_cast<int>((r.u1 - r.u0) * w + 0.5f),
                         static_cast<int>((r.v1 - r.v0) * h + 0.5f)});
    };
    for (float d = 8.0f; d <= 512.0f; d *= 1.41421356f) {
        add(atlas.Disc(d));
        add(atlas.SoftDisc(d));
    }
    add(atlas.Band());
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].x, 0);
        EXPECT_GE(rects[i].y, 0);
        EXPECT_LE(rects[i].x + rects[i].w, atlas.width());
        EXPECT_LE(rects[i].y + rects[i].h, atlas.height());
        for (size_t j = 0; j < i; ++j) {
            const bool same = rects[i].x == rects[j].x && rects[i].y == rects[j].y;
            EXPECT_TRUE(same || !rects[i].Overlaps(rects[j])) << i << " " << j;
        }
    }
}
}  // namespace
