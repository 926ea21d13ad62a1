/*
 * Checks which sections of a trail KeepTrailSections keeps, by index. For each case EvenTrail
 * builds a straight, evenly narrowing and fading trail, `bend` may then disturb it, and the
 * indices written to `kept` are compared with the expected ones. In an undisturbed trail the
 * sections between the ends can be drawn by one quad from end to end, so an extra index in a
 * result comes from the disturbance or from the length of the run.
 */
#include "platform/sdl/render/TrailSections.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A horizontal trail of `n` sections 4 px apart, narrowing evenly from 20 px wide and fading
// evenly from alpha 200; `bend` changes it afterwards. A section out of line keeps its
// neighbours too: a quad over it would pass through the wrong place.
struct Case {
    const char* name;
    int n;
    void (*bend)(std::vector<TrailSection>&);
    std::vector<int> kept;
};

TrailSection Section(float x, float half, Uint8 alpha) {
    return {{{x, 50.0f - half - 0.5f},
             {x, 50.0f - half + 0.5f},
             {x, 50.0f + half - 0.5f},
             {x, 50.0f + half + 0.5f}},
            {255, 128, 0, alpha}};
}

// `n` must stay at 20 or less: section 19 still has alpha 10 and half width 0.5, while past 20 the
// alpha would drop below zero.
std::vector<TrailSection> EvenTrail(int n) {
    std::vector<TrailSection> sections;
    for (int i = 0; i < n; ++i) {
        sections.push_back(Section(4.0f * static_cast<float>(i),
                                   10.0f - 0.5f * static_cast<float>(i),
                                   static_cast<Uint8>(200 - 10 * i)));
    }
    return sections;
}

TEST(TrailSectionsTest, KeepsOnlyTheSectionsThePictureNeeds) {
    const Case cases[] = {
        {"empty", 0, nullptr, {}},
        {"one section", 1, nullptr, {0}},
        {"two sections", 2, nullptr, {0, 1}},
        {"straight and even: its two ends", 8, nullptr, {0, 7}},
        {"a section out of line stays",
         8,
         [](auto& s) {
             // These are the values section 3 already has, so the moved point below is the only
             // thing out of line.
             s[3] = Section(12.0f, 8.5f, 170);
             s[3].at[0].y -= 5.0f;
         },
         {0, 2, 3, 4, 7}},
        {"a width off by a fifth of a pixel stays",
         8,
         [](auto& s) { s[4].at[0].y -= 0.2f; },
         {0, 3, 4, 5, 7}},
        {"a color two steps off stays", 8, [](auto& s) { s[5].color.a += 2; }, {0, 4, 5, 7}},
        {"a fade rounded to whole steps goes",
         8,
         [](auto& s) {
             for (size_t i = 0; i < s.size(); ++i) {
                 s[i].color.a = static_cast<Uint8>(200.0f - 7.3f * static_cast<float>(i) + 0.5f);
             }
         },
         {0, 7}},
        {"a path that turns back keeps the turn",
         6,
         [](auto& s) {
             // The x positions become 0, 4, 8, 12, 8, 4, so the turn is at section 3.
             for (int i = 3; i < 6; ++i) {
                 const float x = 4.0f * static_cast<float>(6 - i);
                 for (SDL_FPoint& p : s[static_cast<size_t>(i)].at) {
                     p.x = x;
                 }
             }
         },
         {0, 3, 5}},
        {"a long run is split", 20, nullptr, {0, 16, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TrailSection> sections = EvenTrail(c.n);
        if (c.bend != nullptr) {
            c.bend(sections);
        }
        std::vector<int> kept{42};  // what was there before is replaced
        KeepTrailSections(sections, kept);
        EXPECT_EQ(kept, c.kept);
    }
}
}  // namespace
