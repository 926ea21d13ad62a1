// The interface, drawn over the finished world picture: UI units map to the viewport with the
// interface's 1920 units filling its height, origin at its centre, y up. Rounded shapes are
// polygons on the atlas's white texel (RoundedShape).
#include <string_view>
#include <vector>

#include "platform/sdl/render/RoundedShape.h"
#include "platform/sdl/render/SceneRenderer.h"

namespace {
struct Box {
    float x0, y0, x1, y1;
};

class UIPainter {
public:
    UIPainter(GeometryBatch& batch, const Atlas& atlas, TextCache& text, const SDL_Rect& viewport,
              float outputScale)
        : _batch(batch), _atlas(atlas), _text(text) {
        _unit = static_cast<float>(viewport.h) / UIRoot::kHeight;
        _cx = static_cast<float>(viewport.x) + static_cast<float>(viewport.w) * 0.5f;
        _cy = static_cast<float>(viewport.y) + static_cast<float>(viewport.h) * 0.5f;
        _rasterScale = _unit * outputScale;
    }

    // Each line in a band `fontSize` tall, the bands `linePitch` apart from the top down.
    void Label(const UIDrawItem& item, const UILabel& label, SDL_Color color) {
        const Vector2 size = label.localSize();
        const Vector2 corner = label.localCorner();
        const float fontSize = static_cast<float>(label.fontSize);
        const float alignX = UIWidget::PivotOffset(label.pivot).x;
        const std::vector<UILabel::Line>& lines = label.lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].length == 0) {
                continue;  // a blank line
            }
            const float top = corner.y + size.y - static_cast<float>(i) * label.linePitch();
            const Box band{corner.x, top - fontSize, corner.x + size.x, top};
            Text(item.world, *label.font, label.fontStyle, label.LineText(lines[i]),
                 fontSize * label.LineScale(lines[i]), band, alignX, true, color);
        }
    }

    void Sprite(const UIDrawItem& item, const UISprite& sprite, SDL_Color color) {
        const Vector2 size = sprite.localSize();
        const Vector2 corner = sprite.localCorner();
        const Box box{corner.x, corner.y, corner.x + size.x, corner.y + size.y};
        if (sprite.shape == UISprite::Shape::Glyph) {
            Text(item.world, *sprite.font, FontStyle::Normal, sprite.glyph, size.y, box, 0.5f,
                 false, color);
            return;
        }
        Shape(item.world, box, sprite.cornerRadius(),
              sprite.shape == UISprite::Shape::Ring ? sprite.thickness : -1.0f, color);
    }

private:
    static float AxisLength(const Matrix4x4& m, int column) {
        return SceneRenderer::AxisLength(m, column);
    }

    SDL_FPoint Project(const Matrix4x4& m, Vector2 p) const {
        const float wx = m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[3][0];
        const float wy = m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[3][1];
        return {_cx + wx * _unit, _cy - wy * _unit};
    }

    // One line of text `line` units tall in the box, placed across by alignX (0 left, 1
    // right); optically centred on the capitals, or with its whole line box centred (icons).
    void Text(const Matrix4x4& m, const Font& font, FontStyle style, std::string_view s, float line,
              const Box& box, float alignX, bool optical, SDL_Color color) {
        const float linePixels = line * AxisLength(m, 1) * _rasterScale;
        if (!(linePixels >= 0.5f)) {
            return;
        }
        const TextCache::Line* cached = _text.Get(font, style, s, linePixels);
        if (cached == nullptr || cached->metrics.height <= 0) {
            return;
        }
        const float scale = line / static_cast<float>(cached->metrics.height);
        const float w = static_cast<float>(cached->width) * scale;
        const float h = static_cast<float>(cached->height) * scale;
        const float x0 = box.x0 + (box.x1 - box.x0 - w) * alignX;
        const float middle = (box.y0 + box.y1) * 0.5f;
        // Optically: the baseline half the capitals' height below the middle.
        const float ascent = static_cast<float>(cached->metrics.ascent);
        const float capHeight = static_cast<float>(cached->metrics.capHeight);
        const float top =
            optical ? middle + (ascent - capHeight * 0.5f) * scale : middle + h * 0.5f;
        _batch.Use(cached->texture);
        const SDL_FPoint uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        const Vector2 corners[4] = {{x0, top}, {x0 + w, top}, {x0 + w, top - h}, {x0, top - h}};
        for (int i = 0; i < 4; ++i) {
            _batch.Vertex({Project(m, corners[i]), color, uv[i]});
        }
        _batch.QuadOfLastFour();
    }

    // A filled rounded box, or with thickness >= 0 its outline that wide.
    void Shape(const Matrix4x4& m, const Box& box, float radius, float thickness, SDL_Color color) {
        const ShapeMapping map{Project(m, {0.0f, 0.0f}),
                               {m.m[0][0] * _unit, -m.m[0][1] * _unit},
                               {m.m[1][0] * _unit, -m.m[1][1] * _unit}};
        RoundedShape(_batch, _atlas.texture(), _atlas.White())
            .Draw(map, {box.x0, box.y0, box.x1, box.y1}, radius, thickness, color);
    }

    GeometryBatch& _batch;
    const Atlas& _atlas;
    TextCache& _text;
    float _unit = 1.0f;
    float _cx = 0.0f;
    float _cy = 0.0f;
    float _rasterScale = 1.0f;
};
}  // namespace

float SceneRenderer::InterfaceHalfWidth(const SDL_Rect& viewport) const {
    return viewport.h > 0 ? static_cast<float>(viewport.w) * UIRoot::kHeight * 0.5f /
                                static_cast<float>(viewport.h)
                          : 0.0f;
}

void SceneRenderer::DrawInterface(const SDL_Rect& viewport) {
    if (UICamera::main() == nullptr || _ui.items().empty()) {
        return;  // no camera sees the interface
    }
    UIPainter painter(_batch, _atlas, _text, viewport, _outputScale);
    const std::vector<UIDrawItem>& items = _ui.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const ColorFold& fold = _covers.After(i);
        if (_covers.IsCover(i) || fold.hides()) {
            continue;  // folded into the colors below it, or hidden by a later cover
        }
        const UIDrawItem& item = items[i];
        const SDL_Color color = ToSdl(item.color, 0.0f, fold);
        if (const auto* label = dynamic_cast<const UILabel*>(item.widget)) {
            painter.Label(item, *label, color);
        } else if (const auto* sprite = dynamic_cast<const UISprite*>(item.widget)) {
            painter.Sprite(item, *sprite, color);
        }
    }
}
