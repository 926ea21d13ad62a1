/*
 * Builds the whole picture once in the constructor and replays it each frame. The drawing methods
 * open a shape, append to the shared vertex and index arrays and close it, so the order of their
 * calls is the order of painting. Indices count from their shape's own first vertex, as the
 * per-shape calls need; a second index array, offset to the full vertex array, serves the single
 * call. If the atlas or its digits cannot be loaded, the constructor returns early, leaving no
 * shapes and ok() false.
 */
#include "BaselineScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/font.h"
#include "platform/sdl/render/TrailSections.h"

namespace {
SDL_Color Bytes(Color c) {
    // Clamps first so that out-of-range values cannot wrap in the byte, then rounds to nearest:
    // 0.9686 becomes 247.
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

const Color kShadow(0.9686f, 0.9686f, 0.9686f, 0.3f);
const Color kWhite(0.9686f, 0.9686f, 0.9686f);
}  // namespace

BaselineScene::BaselineScene(SDL_Renderer* renderer, const StressScene& scene, unsigned seed)
    : _renderer(renderer), _atlas(renderer) {
    if (!_atlas.ok() || !_atlas.LoadDigits(_fonts, *scene.labelFont(), FontStyle::Bold)) {
        return;
    }
    std::vector<StressBall> balls = StressScene::Describe(seed);
    // Every digit size first: one that the texture must grow for moves every picture in it.
    for (const StressBall& b : balls) {
        _atlas.Digits(LabelLinePixels(b));
    }
    _atlas.Digits(StressScene::kTextSize);
    // Both corners are the same atlas point, so a quad with this region has one texture value
    // throughout and its vertex colour decides how it looks.
    const Atlas::Region white{_atlas.White().x, _atlas.White().y, _atlas.White().x,
                              _atlas.White().y, 0.0f};
    // Back to front, as the scene is: lines and text, trails, shadows, then discs by depth.
    const float w = StressScene::kWidth * 0.5f - StressScene::kInset;
    const float h = StressScene::kHeight * 0.5f - StressScene::kInset;
    const float lw = StressScene::kLineWidth * 0.5f;
    // Top, bottom, left and right bars, each centred on an edge of the inset rectangle. They run
    // half a line width past the ends so that the corners are filled.
    const float lines[4][4] = {{-w - lw, h - lw, w + lw, h + lw},
                               {-w - lw, -h - lw, w + lw, -h + lw},
                               {-w - lw, -h - lw, -w + lw, h + lw},
                               {w - lw, -h - lw, w + lw, h + lw}};
    for (const auto& l : lines) {
        BeginShape();
        Quad(l[0], l[1], l[2], l[3], white, Bytes(kWhite));
        EndShape();
    }
    for (const StressBall& b : balls) {
        Trail(b);
    }
    // Every shadow goes in before the first disc, so no ball's shadow darkens another ball.
    const Vector3 offset = StressScene::ShadowOffset();
    for (const StressBall& b : balls) {
        BeginShape();
        const Atlas::Region& disc = _atlas.Disc(2.0f * b.radius);
        // The picture extends past the disc's edge by reach times the diameter on each side: a
        // radius of 10 with a reach of 0.1 gives r = 12.
        const float r = b.radius * (1.0f + 2.0f * disc.reach);
        Quad(b.position.x + offset.x - r, b.position.y + offset.y - r, b.position.x + offset.x + r,
             b.position.y + offset.y + r, disc, Bytes(kShadow));
        EndShape();
    }
    // Larger z is painted first and so ends up behind. Balls of equal z come in no promised order,
    // as std::sort is not stable.
    std::sort(balls.begin(), balls.end(),
              [](const StressBall& a, const StressBall& b) { return a.z > b.z; });
    for (const StressBall& b : balls) {
        BeginShape();
        const Atlas::Region& disc = _atlas.Disc(2.0f * b.radius);
        const float r = b.radius * (1.0f + 2.0f * disc.reach);
        Quad(b.position.x - r, b.position.y - r, b.position.x + r, b.position.y + r, disc,
             Bytes(b.color));
        EndShape();
        // Follows its own disc at once, so that a nearer disc painted later covers the label as
        // well.
        Label(b);
    }
    TextLine(StressScene::kKoreanText, scene.koreanFont(), h - 40.0f);
    TextLine(StressScene::kEnglishText, scene.englishFont(), h - 84.0f);
    // Runs after the last shape is closed, because it relies on final index counts. In a shape
    // whose first vertex is 8, local index 2 becomes 10.
    for (const Shape& shape : _shapes) {
        for (int i = 0; i < shape.indexCount; ++i) {
            _allIndices.push_back(shape.firstVertex +
                                  _indices[static_cast<size_t>(shape.firstIndex + i)]);
        }
    }
    _ok = true;
}

// Turns scene coordinates, with the origin in the middle and y upwards, into screen pixels from
// the top left with y downwards.
SDL_FPoint BaselineScene::Screen(float x, float y) {
    return {StressScene::kWidth * 0.5f + x, StressScene::kHeight * 0.5f - y};
}

// The counts stay 0 until EndShape fills them in. Only one shape can be open at a time, since Quad
// and EndShape work on the last one.
void BaselineScene::BeginShape() {
    _shapes.push_back(
        {static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0});
}

void BaselineScene::EndShape() {
    Shape& s = _shapes.back();
    s.vertexCount = static_cast<int>(_vertices.size()) - s.firstVertex;
    s.indexCount = static_cast<int>(_indices.size()) - s.firstIndex;
}

// (x0, y0) is the lower left corner in scene coordinates, and v0 belongs to the upper edge. Needs
// an open shape. The base makes indices local to it: the second digit of a label starts at 4.
void BaselineScene::Quad(float x0, float y0, float x1, float y1, const Atlas::Region& uv,
                         SDL_Color color) {
    const int base = static_cast<int>(_vertices.size()) - _shapes.back().firstVertex;
    _vertices.push_back({Screen(x0, y1), color, {uv.u0, uv.v0}});
    _vertices.push_back({Screen(x1, y1), color, {uv.u1, uv.v0}});
    _vertices.push_back({Screen(x1, y0), color, {uv.u1, uv.v1}});
    _vertices.push_back({Screen(x0, y0), color, {uv.u0, uv.v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) {
        _indices.push_back(base + i);
    }
}

// Sixteen cross-sections along the way the ball came, narrowing and fading with age, drawn as
// the renderer draws a trail: each section's edges half a pixel inside its width and a clear
// feather half a pixel outside (four vertices, three quads to the next section drawn), and the
// oldest end tapered to a point when it is at least a pixel wide.
void BaselineScene::Trail(const StressBall& b) {
    BeginShape();
    // The speed is a divisor here and in the taper below, so the velocity must not be zero.
    const float speed = b.velocity.magnitude();
    const Vector2 along{b.velocity.x / speed, b.velocity.y / speed};
    const Vector2 normal{-along.y, along.x};
    // Half a step more than the oldest index, so the oldest section keeps some width and opacity:
    // with sixteen points its age is 15 / 15.5, about 0.97, not 1.
    const float life = static_cast<float>(StressScene::kTrailPoints) - 0.5f;
    const SDL_FPoint uv = _atlas.White();
    auto vertex = [&](Vector2 at, SDL_Color color) {
        _vertices.push_back({Screen(at.x, at.y), color, uv});
    };
    // Oldest first, as the renderer sends them, so the same sections are left out.
    std::vector<TrailSection> sections;
    float oldestWidth = 0.0f;
    for (int k = StressScene::kTrailPoints - 1; k >= 0; --k) {
        const float age = static_cast<float>(k) / life;
        const float half = b.radius * (1.0f - age) * 0.5f;
        const Vector2 centre{b.position.x - b.velocity.x * static_cast<float>(k),
                             b.position.y - b.velocity.y * static_cast<float>(k)};
        SDL_Color color = Bytes({b.color.r, b.color.g, b.color.b, 0.6f * (1.0f - age)});
        if (half < 0.5f) {  // thinner than a pixel: fainter, not wider
            // A half width of 0.25 halves the alpha, making up for a strip that is not drawn any
            // narrower.
            color.a = static_cast<Uint8>(static_cast<float>(color.a) * half / 0.5f);
        }
        // Stops at the centre line, so the two inner edges of a thin section cannot cross.
        const float inner = std::max(half - 0.5f, 0.0f);
        const auto screen = [](Vector2 v) { return Screen(v.x, v.y); };
        sections.push_back(
            {{screen(centre + normal * (half + 0.5f)), screen(centre + normal * inner),
              screen(centre - normal * inner), screen(centre - normal * (half + 0.5f))},
             color});
        if (k == StressScene::kTrailPoints - 1) {
            oldestWidth = 2.0f * half;
        }
    }
    std::vector<int> kept;
    // What comes back in kept is used as positions in sections; only those sections get vertices.
    KeepTrailSections(sections, kept);
    for (int i : kept) {
        const TrailSection& section = sections[static_cast<size_t>(i)];
        const SDL_Color clear{section.color.r, section.color.g, section.color.b, 0};
        for (int k = 0; k < 4; ++k) {
            _vertices.push_back({section.at[k], k == 0 || k == 3 ? clear : section.color, uv});
        }
    }
    // Kept section k owns vertices 4k to 4k + 3, and j picks one of the three strips between it
    // and the next. For k = 1 and j = 2 the triangles are 6, 7, 11 and 6, 11, 10. Writing k + 1 on
    // the left avoids wrapping when kept is empty.
    for (size_t k = 0; k + 1 < kept.size(); ++k) {
        for (int j = 0; j < 3; ++j) {
            for (int i : {0, 1, 5, 0, 5, 4}) {
                _indices.push_back(4 * static_cast<int>(k) + j + i);
            }
        }
    }
    if (oldestWidth >= 1.0f) {
        // Counted in steps of one velocity, so the width in pixels is divided by the speed. The
        // tip lies as far behind the oldest section as that section is wide: width 2 at speed 4
        // adds half a step.
        const float back = static_cast<float>(StressScene::kTrailPoints - 1) + oldestWidth / speed;
        const SDL_Color clear = Bytes({b.color.r, b.color.g, b.color.b, 0.0f});
        vertex({b.position.x - b.velocity.x * back, b.position.y - b.velocity.y * back}, clear);
        // The tip was appended after four vertices for each kept section, which gives its index.
        const int apex = 4 * static_cast<int>(kept.size());
        for (int j = 0; j < 3; ++j) {
            for (int i : {apex, j + 1, j}) {  // the oldest section is the first
                _indices.push_back(i);
            }
        }
    }
    EndShape();
}

// The constructor loads sizes through this same function, so Label asks for the very sizes loaded
// there. One digit gives 1.28 times the radius and longer numbers 0.92 times: 32 and 23 pixels for
// a radius of 25.
float BaselineScene::LabelLinePixels(const StressBall& b) {
    const float characterSize = std::to_string(b.number).size() == 1 ? 6.4f : 4.6f;
    return characterSize * 0.2f * b.radius;
}

void BaselineScene::Label(const StressBall& b) {
    const std::string digits = std::to_string(b.number);
    const float linePixels = LabelLinePixels(b);
    const Atlas::DigitLevel& level = _atlas.Digits(linePixels);
    // Brings the level's own height to the wanted line height, whichever level the atlas returned.
    const float scale = linePixels / static_cast<float>(level.metrics.height);
    float width = 0.0f;
    for (char c : digits) {
        width += level.glyphs[static_cast<size_t>(c - '0')].advance * scale;
    }
    // Centres the capitals on the ball. With ascent 20, capital height 14 and scale 1 the top is
    // 13 above the centre and the baseline 7 below it, so digits span 7 each way.
    const float top =
        b.position.y + (level.metrics.ascent - level.metrics.capHeight * 0.5f) * scale;
    float pen = b.position.x - width * 0.5f;
    BeginShape();
    for (char c : digits) {
        const Atlas::Glyph& g = level.glyphs[static_cast<size_t>(c - '0')];
        Quad(pen, top - g.height * scale, pen + g.width * scale, top, g.region, Bytes(kWhite));
        // Moves by the advance, not the picture's width, which keeps the font's own spacing and
        // matches the width summed above.
        pen += g.advance * scale;
    }
    EndShape();
}

// A quad the size of the rasterised line, filled from the atlas.
void BaselineScene::TextLine(const char* text, Font* font, float y) {
    const FontFace& face = Fonts::Styled(*font, FontStyle::Normal);
    // The text is only measured, to size the quad; the picture stretched over it is the digit 8.
    // If the font cannot be had or measured, the line is left out and the rest of the scene still
    // stands.
    TTF_Font* ttf = _fonts.Get(face, _fonts.PointSizeFor(face, StressScene::kTextSize));
    int w = 0, h = 0;
    if (ttf == nullptr || TTF_SizeUTF8(ttf, text, &w, &h) != 0) {
        return;
    }
    const Atlas::Region& glyphs = _atlas.Digits(StressScene::kTextSize).glyphs[8].region;
    BeginShape();
    Quad(-w * 0.5f, y - h * 0.5f, w * 0.5f, y + h * 0.5f, glyphs, Bytes(kWhite));
    EndShape();
}

// Clears and draws but does not present, which is left to the caller, as in DrawFrame.
void BaselineScene::DrawFrameInOneCall() {
    SDL_SetRenderDrawColor(_renderer, 16, 16, 16, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderGeometry(_renderer, _atlas.texture(), _vertices.data(),
                       static_cast<int>(_vertices.size()), _allIndices.data(),
                       static_cast<int>(_allIndices.size()));
}

void BaselineScene::DrawFrame() {
    SDL_SetRenderDrawColor(_renderer, 16, 16, 16, 255);
    SDL_RenderClear(_renderer);
    for (const Shape& s : _shapes) {
        // The vertex pointer is moved to the shape's first vertex, which is what makes its local
        // indices right.
        SDL_RenderGeometry(_renderer, _atlas.texture(), _vertices.data() + s.firstVertex,
                           s.vertexCount, _indices.data() + s.firstIndex, s.indexCount);
    }
}
