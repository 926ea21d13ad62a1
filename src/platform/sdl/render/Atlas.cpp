#include "platform/sdl/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/log.h"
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
const Atlas::Region kNothing{};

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

uint32_t WhiteWithAlpha(float alpha) {
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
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
    for (int k = 0; k < kDigitSteps; ++k) {
        const int line = LadderSize(kDigitBase, k);
        std::array<int, 10> cells{};
        for (int& cell : cells) {
            cell = AddSlot(DigitCellWidth(line), DigitCellHeight(line));
        }
        _digitSlots.push_back(cells);
        _digits.push_back({line, {}, {}});
    }
    Pack();
    _height = _whiteRows;
    PlacePictures();
}

Atlas::Atlas(SDL_Renderer* renderer) : Atlas() {
    Upload(renderer);
}

bool Atlas::Upload(SDL_Renderer* renderer) {
    if (_texture != nullptr) {
        return true;
    }
    _renderer = renderer;
    _texture = MakeTexture(_height);
    if (_texture == nullptr) {
        Log::Error(std::string("Cannot create the atlas texture: ") + SDL_GetError());
        return false;
    }
    ++_revision;
    return true;
}

Atlas::Texture Atlas::MakeTexture(int rows) const {
    Texture texture(SDL_CreateTexture(_renderer, WhiteTexture::Format(_renderer),
                                      SDL_TEXTUREACCESS_STATIC, _width, rows));
    if (texture == nullptr) {
        return texture;
    }
    const int drawnRows = std::min(rows, _eagerHeight);
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(drawnRows),
                                     kClearWhite);
        Rasterise(pixels, drawnRows);
        const SDL_Rect drawn{0, 0, _width, drawnRows};
        SDL_UpdateTexture(texture.get(), &drawn, pixels.data(), _width * 4);
    }
    // The digits' rows start clear, a band at a time: their gutters must never filter in
    // anything else, and a whole clear copy of them would only add to the memory.
    if (rows > drawnRows) {
        const std::vector<uint32_t> clear(static_cast<size_t>(_width) * kClearRows, kClearWhite);
        for (int y = drawnRows; y < rows; y += kClearRows) {
            const SDL_Rect band{0, y, _width, std::min(kClearRows, rows - y)};
            SDL_UpdateTexture(texture.get(), &band, clear.data(), _width * 4);
        }
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Beyond the white texel's rows the shapes all come in at once: whichever is asked for first,
// the others follow soon.
bool Atlas::EnsureRows(int rows) {
    if (rows <= _height) {
        return true;
    }
    rows = std::max(rows, _eagerHeight);
    if (_texture != nullptr) {
        Texture grown = MakeTexture(rows);
        if (grown == nullptr) {
            Log::Error(std::string("Cannot grow the atlas texture: ") + SDL_GetError());
            return false;
        }
        _replaced.push_back(std::move(_texture));
        _texture = std::move(grown);
        ++_revision;
    }
    _height = rows;
    PlacePictures();
    // The digits shown so far, again, at their places in the taller texture.
    if (_texture != nullptr && _digitFont != nullptr) {
        const FontFace face = DigitFace(*_digitFont, _digitStyle);
        for (size_t k = 0; k < _digits.size(); ++k) {
            if (_digits[k].loaded) {
                LoadDigitLevel(*_digitFonts, face, k);
            }
        }
    }
    return true;
}

int Atlas::AddSlot(int width, int height) {
    _slots.push_back({width, height, 0, 0});
    return static_cast<int>(_slots.size()) - 1;
}

void Atlas::PlaceSlot(SkylinePacker& packer, int index) {
    Slot& s = _slots[static_cast<size_t>(index)];
    const SkylinePacker::Place at = packer.Add(s.width + 2 * kGutter, s.height + 2 * kGutter);
    s.x = at.x + kGutter;
    s.y = at.y + kGutter;
}

// The white texel first, alone in the top rows; then the shape pictures, tallest first on a
// skyline; then the digits where they can go after them.
void Atlas::Pack() {
    const size_t pictures = _slots.size() - _digitSlots.size() * 10;
    std::vector<int> order;
    for (size_t index = 0; index < pictures; ++index) {
        if (static_cast<int>(index) != _whiteSlot) {
            order.push_back(static_cast<int>(index));
        }
    }
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return _slots[static_cast<size_t>(a)].height > _slots[static_cast<size_t>(b)].height;
    });
    SkylinePacker packer(kWidth);
    PlaceSlot(packer, _whiteSlot);
    _whiteRows = packer.height();
    for (int index : order) {
        PlaceSlot(packer, index);
    }
    _width = kWidth;
    _eagerHeight = packer.height();
    PackDigits(packer);
    _fullHeight = packer.height();
}

// Largest first, each digit size whose ten cells all fit in the gaps of the first rows goes
// there; the others follow below them, smallest first, so that a larger size never makes the
// texture take in more rows than it needs.
void Atlas::PackDigits(SkylinePacker& packer) {
    _digitRows.assign(_digits.size(), _eagerHeight);
    std::vector<size_t> below;
    for (size_t level = _digits.size(); level-- > 0;) {
        SkylinePacker trial = packer;
        for (int cell : _digitSlots[level]) {
            PlaceSlot(trial, cell);
        }
        if (trial.height() <= _eagerHeight) {
            packer = std::move(trial);
        } else {
            below.push_back(level);
        }
    }
    for (auto level = below.rbegin(); level != below.rend(); ++level) {
        for (int cell : _digitSlots[*level]) {
            PlaceSlot(packer, cell);
        }
        _digitRows[*level] = packer.height();
    }
}

void Atlas::PlacePictures() {
    _discs.clear();
    _softDiscs.clear();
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
}

Atlas::Region Atlas::RegionOf(const Slot& slot, float insetU, float insetV, float reach) const {
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    return {(static_cast<float>(slot.x) + insetU) / w, (static_cast<float>(slot.y) + insetV) / h,
            (static_cast<float>(slot.x + slot.width) - insetU) / w,
            (static_cast<float>(slot.y + slot.height) - insetV) / h, reach};
}

// The white texel always; the shape pictures when the rows hold them.
void Atlas::Rasterise(std::vector<uint32_t>& pixels, int rows) const {
    const Slot& white = _slots[static_cast<size_t>(_whiteSlot)];
    for (int j = 0; j < white.height; ++j) {
        for (int i = 0; i < white.width; ++i) {
            pixels[static_cast<size_t>((white.y + j) * _width + white.x + i)] = 0xFFFFFFFFu;
        }
    }
    if (rows < _eagerHeight) {
        return;
    }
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
}

// A texture that cannot grow draws nothing for them: the top-left texel is a clear gutter.
const Atlas::Region& Atlas::Disc(float pixelDiameter) {
    if (!EnsureRows(_eagerHeight)) {
        return kNothing;
    }
    return _discs[static_cast<size_t>(NearestStep(kDiscBase, pixelDiameter, kDiscSteps))];
}

const Atlas::Region& Atlas::SoftDisc(float pixelDiameter) {
    if (!EnsureRows(_eagerHeight)) {
        return kNothing;
    }
    return _softDiscs[static_cast<size_t>(NearestStep(kDiscBase, pixelDiameter, kSoftSteps))];
}

const Atlas::Region& Atlas::Band() {
    return EnsureRows(_eagerHeight) ? _band : kNothing;
}

const Atlas::DigitLevel& Atlas::Digits(float linePixels) {
    const auto level = static_cast<size_t>(NearestStep(kDigitBase, linePixels, kDigitSteps));
    if (!_digits[level].loaded && _digitFont != nullptr) {
        ShowDigitLevel(level);
        _digits[level].loaded = true;  // a failure is not retried every frame
    }
    return _digits[level];
}
