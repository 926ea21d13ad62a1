#include "platform/sdl/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/log.h"
#include "platform/sdl/render/SkylinePacker.h"
#include "platform/sdl/render/WhiteTexture.h"

namespace {
constexpr int kWidth = 2048;
constexpr int kGutter = 2;  // clear texels round every slot: filtering never reaches a neighbour
constexpr int kRim = 2;     // texels of a disc's picture beyond its radius
constexpr float kEdge = 1.25f;      // width of a disc's anti-aliased ramp, texels
constexpr float kSoftCore = 0.55f;  // a soft disc is opaque inside this fraction of its radius
constexpr float kDiscBase = 8.0f;
// The ladders end where the game's screens end: its largest balls are well under 362 pixels
// across and their numbers under 192 pixels tall even on a 4K display; anything larger is
// drawn from the top size, its rim a little softer. Each step more would add a third to the
// texture's memory.
constexpr int kDiscSteps = 12;  // diameters 8 .. 362
constexpr int kSoftSteps = 11;  // diameters 8 .. 256
constexpr float kDigitBase = 12.0f;
constexpr int kDigitSteps = 9;  // line heights 12 .. 192
constexpr int kBandWidth = 8;
constexpr int kBandLength = 256;
constexpr int kWhiteSize = 4;
constexpr int kClearRows = 64;
constexpr uint32_t kClearWhite = 0x00FFFFFFu;  // white even where clear, so edges never darken

int LadderSize(float base, int step) {
    return static_cast<int>(std::lround(base * std::exp2(static_cast<float>(step) * 0.5f)));
}

int NearestStep(float base, float size, int steps) {
    if (!(size > base)) {
        return 0;
    }
    const int step = static_cast<int>(std::lround(2.0f * std::log2(size / base)));
    return std::clamp(step, 0, steps - 1);
}

// Rounded half away from zero as lround does, for every alpha alike (a float plus a half is
// exact in double), but without a library call for each texel: this runs for every texel of
// the atlas's pictures at start.
uint32_t WhiteWithAlpha(float alpha) {
    const float level = std::clamp(alpha, 0.0f, 1.0f) * 255.0f;
    const auto a = static_cast<uint32_t>(static_cast<double>(level) + 0.5);
    return (a << 24) | kClearWhite;
}

int DigitCellWidth(int line) {
    return line * 4 / 5 + 2;
}
int DigitCellHeight(int line) {
    return line + line / 8 + 2;
}

struct Square {
    int x, y, size;
};

// Fills a square of the atlas with a round picture: alpha as a function of the distance
// from the centre in texels and the radius.
template <class Profile>
void FillRound(std::vector<uint32_t>& pixels, int stride, Square box, float radius,
               Profile profile) {
    const float centre = static_cast<float>(box.size) * 0.5f;
    for (int j = 0; j < box.size; ++j) {
        for (int i = 0; i < box.size; ++i) {
            const float dx = static_cast<float>(i) + 0.5f - centre;
            const float dy = static_cast<float>(j) + 0.5f - centre;
            const float alpha = profile(std::sqrt(dx * dx + dy * dy), radius);
            pixels[static_cast<size_t>((box.y + j) * stride + box.x + i)] = WhiteWithAlpha(alpha);
        }
    }
}

float SharpEdge(float distance, float radius) {
    return (radius - distance) / kEdge + 0.5f;
}

float SoftEdge(float distance, float radius) {
    const float t = std::clamp((radius - distance) / (radius * (1.0f - kSoftCore)), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Atlas::Atlas() {
    for (int k = 0; k < kDiscSteps; ++k) {
        const int content = LadderSize(kDiscBase, k) + 2 * kRim;
        _discSlots.push_back(AddSlot(content, content));
    }
    for (int k = 0; k < kSoftSteps; ++k) {
        const int content = LadderSize(kDiscBase, k) + 2 * kRim;
        _softSlots.push_back(AddSlot(content, content));
    }
    _bandSlot = AddSlot(kBandWidth, kBandLength);
    _whiteSlot = AddSlot(kWhiteSize, kWhiteSize);
    const size_t firstLazy = _slots.size();
    for (int k = 0; k < kDigitSteps; ++k) {
        const int line = LadderSize(kDigitBase, k);
        std::array<int, 10> cells{};
        for (int& cell : cells) {
            cell = AddSlot(DigitCellWidth(line), DigitCellHeight(line));
        }
        _digitSlots.push_back(cells);
        _digits.push_back({line, {}, {}});
    }
    Pack(firstLazy);

    for (int k = 0; k < kDiscSteps; ++k) {
        const int diameter = LadderSize(kDiscBase, k);
        const float reach = static_cast<float>(kRim) / static_cast<float>(diameter);
        _discs.push_back(RegionOf(_slots[static_cast<size_t>(_discSlots[k])], 0.0f, 0.0f, reach));
    }
    for (int k = 0; k < kSoftSteps; ++k) {
        const int diameter = LadderSize(kDiscBase, k);
        const float reach = static_cast<float>(kRim) / static_cast<float>(diameter);
        _softDiscs.push_back(
            RegionOf(_slots[static_cast<size_t>(_softSlots[k])], 0.0f, 0.0f, reach));
    }
    // Inset to texel centres so the band's sides and ends never blend with the gutter.
    _band = RegionOf(_slots[static_cast<size_t>(_bandSlot)], 1.0f, 0.5f, 0.0f);
    const Slot& white = _slots[static_cast<size_t>(_whiteSlot)];
    _white = {(static_cast<float>(white.x) + kWhiteSize * 0.5f) / static_cast<float>(_width),
              (static_cast<float>(white.y) + kWhiteSize * 0.5f) / static_cast<float>(_height)};

    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_eagerHeight), kClearWhite);
    Rasterise(_pixels);
}

Atlas::Atlas(SDL_Renderer* renderer) : Atlas() {
    Upload(renderer);
}

bool Atlas::Upload(SDL_Renderer* renderer) {
    if (_texture != nullptr || _pixels.empty()) {
        return _texture != nullptr;
    }
    _texture.reset(SDL_CreateTexture(renderer, WhiteTexture::Format(renderer),
                                     SDL_TEXTUREACCESS_STATIC, _width, _height));
    if (_texture == nullptr) {
        Log::Error(std::string("Cannot create the atlas texture: ") + SDL_GetError());
        return false;
    }
    const SDL_Rect drawn{0, 0, _width, _eagerHeight};
    SDL_UpdateTexture(_texture.get(), &drawn, _pixels.data(), _width * 4);
    std::vector<uint32_t>().swap(_pixels);
    _clearedBands.assign(
        static_cast<size_t>((_height - _eagerHeight + kClearRows - 1) / kClearRows), false);
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
    ++_revision;
    return true;
}

// The digits' rows are cleared a band at a time, each before the first digits are drawn into
// it: their gutters must never filter in anything else, and rows no digit size uses are never
// sent at all. Every band is cleared once, so digits drawn into it are never cleared away.
void Atlas::ClearRowsFor(const std::array<int, 10>& cells) {
    int top = _height;
    int bottom = 0;
    for (int cell : cells) {
        const Slot& slot = _slots[static_cast<size_t>(cell)];
        top = std::min(top, slot.y - kGutter);
        bottom = std::max(bottom, slot.y + slot.height + kGutter);
    }
    std::vector<uint32_t> clear;
    for (size_t band = 0; band < _clearedBands.size(); ++band) {
        const int y = _eagerHeight + static_cast<int>(band) * kClearRows;
        const int rows = std::min(kClearRows, _height - y);
        if (_clearedBands[band] || y >= bottom || y + rows <= top) {
            continue;
        }
        if (clear.empty()) {
            clear.assign(static_cast<size_t>(_width) * kClearRows, kClearWhite);
        }
        const SDL_Rect rect{0, y, _width, rows};
        SDL_UpdateTexture(_texture.get(), &rect, clear.data(), _width * 4);
        _clearedBands[band] = true;
    }
}

int Atlas::AddSlot(int width, int height) {
    _slots.push_back({width, height, 0, 0});
    return static_cast<int>(_slots.size()) - 1;
}

// The pictures drawn at start (slots before `firstLazy`) first, so that they lie in the
// texture's top rows, which are all the start has to draw and upload; then the digits, which
// are drawn when first shown. Each group tallest first, on a skyline.
void Atlas::Pack(size_t firstLazy) {
    std::vector<size_t> order(_slots.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [this, firstLazy](size_t a, size_t b) {
        if ((a < firstLazy) != (b < firstLazy)) {
            return a < firstLazy;
        }
        return _slots[a].height > _slots[b].height;
    });
    SkylinePacker packer(kWidth);
    for (size_t index : order) {
        Slot& s = _slots[index];
        const SkylinePacker::Place at = packer.Add(s.width + 2 * kGutter, s.height + 2 * kGutter);
        s.x = at.x + kGutter;
        s.y = at.y + kGutter;
        if (index < firstLazy) {
            _eagerHeight = packer.height();
        }
    }
    _width = kWidth;
    _height = packer.height();
}

Atlas::Region Atlas::RegionOf(const Slot& slot, float insetU, float insetV, float reach) const {
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    return {(static_cast<float>(slot.x) + insetU) / w, (static_cast<float>(slot.y) + insetV) / h,
            (static_cast<float>(slot.x + slot.width) - insetU) / w,
            (static_cast<float>(slot.y + slot.height) - insetV) / h, reach};
}

void Atlas::Rasterise(std::vector<uint32_t>& pixels) const {
    for (int k = 0; k < kDiscSteps; ++k) {
        const Slot& s = _slots[static_cast<size_t>(_discSlots[k])];
        FillRound(pixels, _width, {s.x, s.y, s.width}, LadderSize(kDiscBase, k) * 0.5f, SharpEdge);
    }
    for (int k = 0; k < kSoftSteps; ++k) {
        const Slot& s = _slots[static_cast<size_t>(_softSlots[k])];
        FillRound(pixels, _width, {s.x, s.y, s.width}, LadderSize(kDiscBase, k) * 0.5f, SoftEdge);
    }
    const Slot& band = _slots[static_cast<size_t>(_bandSlot)];
    for (int j = 0; j < band.height; ++j) {
        // Row 0 is the top: clear there, opaque on the last row.
        const float alpha = static_cast<float>(j) / static_cast<float>(band.height - 1);
        for (int i = 0; i < band.width; ++i) {
            pixels[static_cast<size_t>((band.y + j) * _width + band.x + i)] = WhiteWithAlpha(alpha);
        }
    }
    const Slot& white = _slots[static_cast<size_t>(_whiteSlot)];
    for (int j = 0; j < white.height; ++j) {
        for (int i = 0; i < white.width; ++i) {
            pixels[static_cast<size_t>((white.y + j) * _width + white.x + i)] = 0xFFFFFFFFu;
        }
    }
}

const Atlas::Region& Atlas::Disc(float pixelDiameter) const {
    return _discs[static_cast<size_t>(NearestStep(kDiscBase, pixelDiameter, kDiscSteps))];
}

const Atlas::Region& Atlas::SoftDisc(float pixelDiameter) const {
    return _softDiscs[static_cast<size_t>(NearestStep(kDiscBase, pixelDiameter, kSoftSteps))];
}

const Atlas::DigitLevel& Atlas::Digits(float linePixels) {
    const auto level = static_cast<size_t>(NearestStep(kDigitBase, linePixels, kDigitSteps));
    if (!_digits[level].loaded && _digitFont != nullptr) {
        _digits[level].loaded = true;  // a failure is not retried every frame
        LoadDigitLevel(*_digitFonts, DigitFace(*_digitFont, _digitStyle), level);
    }
    return _digits[level];
}
