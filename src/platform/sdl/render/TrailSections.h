// A trail's cross-sections as they go to the device, and which of them the picture needs. Where
// a trail runs straight on and its width and color change evenly, as along a track, the quads
// between two sections draw what the sections between them would: those are left out, so a
// trail costs a few quads instead of one per sampled point.
#pragma once

#include <SDL.h>

#include <vector>

// Output pixels: vertices 0 and 3 are the clear feathers outside the edges, 1 and 2 the edges.
struct TrailSection {
    SDL_FPoint at[4];
    SDL_Color color;  // of the edges; the feathers have its color at alpha 0
};

// The indices of the sections to draw, oldest first: the first and the last always, and in
// between every section that does not lie, in place and color, on the straight quads of its
// kept neighbours (within a thousandth of a pixel and one step of a color channel).
void KeepTrailSections(const std::vector<TrailSection>& sections, std::vector<int>& kept);
