// The 2D interface toolkit. Widgets are components laid out in interface units: the interface
// is authored for a 1280 x 1920 portrait screen whose 1920 units fill the screen's height, with
// the origin at the screen's centre and y up. A UIRoot's scale (set by the aspect fitter)
// shrinks the layout on narrower screens. A backend draws the active widgets after the world,
// in depth order, higher depth on top, equal depths in creation order.
//
// Show and hide a widget, button or whole screen with its GameObject's active flag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/scene.h"

// Which point of a widget's rectangle its transform's position marks.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What every drawn piece of the interface has: a tint, a rectangle around a pivot, a depth.
class UIWidget : public Component {
public:
    UIWidget();

    Color color = Color::white();
    // Multiplies the color's own alpha, so fades never lose the authored color.
    float alpha = 1.0f;
    UIPivot pivot = UIPivot::Center;
    // Draw order among widgets; higher is drawn later, on top.
    int depth = 0;
    // Extent of the rectangle in interface units.
    int width = 100;
    int height = 100;

    // The color as drawn: `color` with its alpha multiplied by `alpha`.
    Color finalColor() const;
    // The pivot's place in the rectangle, from (0, 0) at the bottom-left to (1, 1) at the
    // top-right.
    static Vector2 PivotOffset(UIPivot pivot);
    // The rectangle as laid out, in local units.
    virtual Vector2 localSize() const;
    // The rectangle's bottom-left corner relative to the transform's position.
    Vector2 localCorner() const;
    uint64_t creationOrder() const { return _creationOrder; }
    // The drawing order: depth, then creation order.
    static bool DrawsBefore(const UIWidget& a, const UIWidget& b);

private:
    uint64_t _creationOrder;
};

// Width of a line of text in units, for a line `lineHeight` units tall. The drawing backend
// installs one that asks the font; until then an estimate from the number of characters is
// used, so layout code never waits for a window.
using UITextMeasure = std::function<float(const Font& font, FontStyle style,
                                          const std::string& text, float lineHeight)>;

// Interface text, `fontSize` units tall a line (the inherited `height` is unused), aligned in
// its rectangle by its pivot: left, centred or right as the pivot's column. A "\n" starts a
// new line (two make a blank line) and WrapLines breaks lines at spaces too; lines follow each
// other `lineSpacing` font sizes apart, the rectangle growing in height to hold them all.
class UILabel : public UIWidget {
public:
    enum class Overflow {
        ResizeFreely,   // the rectangle is as wide as the widest line
        ShrinkContent,  // the rectangle keeps `width`; wider text is scaled down to fit
        WrapLines,      // the rectangle keeps `width`; lines break at spaces to fit it, as
                        // evenly as their number allows, and only a single word wider than
                        // it is scaled down
    };
    // One laid-out line: a stretch of `text` and its width at `fontSize`.
    struct Line {
        size_t start = 0;
        size_t length = 0;
        float width = 0.0f;
    };

    std::string text;
    // nullptr draws nothing (no font could be found).
    Font* font = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 42;
    Overflow overflow = Overflow::ResizeFreely;
    // The distance from one line to the next, as a multiple of `fontSize`.
    float lineSpacing = 1.25f;

    // The widest line's width at `fontSize`, in local units.
    float printedWidth() const;
    // The width as laid out: the widest line's for ResizeFreely, `width` otherwise.
    float laidOutWidth() const { return localSize().x; }
    // 1, or the factor that fits the widest line into `width` (ShrinkContent).
    float contentScale() const;
    Vector2 localSize() const override;

    // The lines as laid out now: at least one, measured only when the text, font, style,
    // size, overflow or (when wrapping) width changed since the last call.
    const std::vector<Line>& lines() const;
    std::string_view LineText(const Line& line) const;
    // The factor the line is drawn at: contentScale() for ShrinkContent, the line's own fit
    // into `width` for WrapLines, 1 otherwise.
    float LineScale(const Line& line) const;
    // Line pitch in local units.
    float linePitch() const { return lineSpacing * static_cast<float>(fontSize); }

    static void SetTextMeasure(UITextMeasure measure);
    static float MeasureText(const Font& font, FontStyle style, const std::string& text,
                             float lineHeight);

private:
    bool LayoutIsCurrent() const;
    void Layout() const;
    void AddParagraph(size_t begin, size_t end) const;
    void WrapParagraph(size_t begin, size_t end) const;
    size_t BreakParagraph(size_t begin, size_t end, float limit) const;
    // Halvings in the search for the narrowest width that keeps a paragraph's line count.
    static constexpr int kBalanceSteps = 12;
    float MeasureSpan(size_t begin, size_t end) const;

    // The last layout, reused while text, font, style, size, overflow and wrap width stay.
    mutable std::string _measuredText;
    mutable const Font* _measuredFont = nullptr;
    mutable FontStyle _measuredStyle = FontStyle::Normal;
    mutable int _measuredSize = -1;
    mutable Overflow _measuredOverflow = Overflow::ResizeFreely;
    mutable int _measuredWrapWidth = 0;
    mutable std::vector<Line> _lines;
    mutable float _measuredWidth = 0.0f;
};

// A flat picture: a rounded shape, or one glyph of an icon font.
class UISprite : public UIWidget {
public:
    enum class Shape {
        RoundedRect,  // corners of `radius`
        Pill,         // fully rounded ends: a disc when square
        Ring,         // the outline, `thickness` wide, of the rounded rectangle of `radius`
        Glyph,        // `glyph` in `font`, `height` units tall, centred in the rectangle
    };

    Shape shape = Shape::RoundedRect;
    float radius = 0.0f;
    float thickness = 6.0f;
    Font* font = nullptr;
    std::string glyph;  // UTF-8; one icon's character

    // The corner radius as drawn: clamped to half the shorter side; half of it for a pill.
    float cornerRadius() const;
    // Sizes the sprite to cover the whole screen, `margin` units past each edge, under its
    // parent's scale (the aspect fitter shrinks the interface root). Without a screen, or under
    // a parent scaled to nothing, it keeps its size.
    void CoverScreen(float margin);
};

// The touch area of a button, a rectangle of `size` units around the object's position
// (moved by `center`). A disabled one takes no touches and lets none through either.
class UIHitArea : public Component {
public:
    UIHitArea();
    ~UIHitArea() override;

    bool enabled = true;
    Vector2 size{100.0f, 100.0f};
    Vector2 center;

    // Whether a point in interface units lies inside, through the object's world transform.
    bool Contains(Vector2 uiPoint) const;
    // Touch order, as drawing order: the highest depth of the visible widgets on this object
    // and its active children (0 with none), then creation order.
    int depth() const;
    uint64_t order() const;

private:
    uint64_t _creationOrder;
};

// A button: runs its click handlers when its object's hit area is clicked, and shows the
// press by scaling its object while held.
class UIButton : public Component {
public:
    using Handler = std::function<void()>;
    std::vector<Handler> onClick;
    float pressedScale = 0.94f;

    bool isPressed() const { return _pressed; }
    // Runs the handlers of the moment, in order; a handler may replace the list.
    void Click();
    // Replaces every click handler by this one (a screen taking over an authored button).
    void SetOnClick(Handler handler);
    // Puts on or takes off the pressed look (UIInput's use): the scale of the moment times
    // pressedScale, then that scale back.
    void SetPressed(bool pressed);

private:
    bool _pressed = false;
    Vector3 _releasedScale = Vector3::one();
};

// A timeline from 0 to 1 over `duration` seconds (real time unless told otherwise), passed
// through `curve` (linear when empty) and applied by the subclass. Advances itself each frame
// while enabled; a Once tween disables itself at the end and runs `onFinished`.
class UITweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };
    using Curve = std::function<float(float)>;

    float duration = 1.0f;
    Style style = Style::Once;
    Curve curve;
    bool ignoreTimeScale = true;
    std::vector<std::function<void()>> onFinished;

    // The timeline's position in [0, 1] before the curve.
    float tweenFactor() const { return _factor; }
    bool playsForward() const { return _forward; }
    // Back to the start of the current direction, applied at once.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Applies the timeline at `factor` in [0, 1].
    void Sample(float factor);
    // Moves the timeline on by `seconds`.
    void Advance(float seconds);
    void Update() override;

protected:
    // The value at the curve's output t (0 the start, 1 the end).
    virtual void Apply(float t) = 0;

private:
    void Play(bool forward);
    void Finish();
    float _factor = 0.0f;
    bool _forward = true;
};

// Scales its object from `from` to `to`.
class UITweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

protected:
    void Apply(float t) override;
};

// Fades every widget on its object from `from` to `to`.
class UITweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void Apply(float t) override;
};

// The interface's root: the reference layout size. Its object's scale shrinks the whole
// interface (the aspect fitter sits on it).
class UIRoot : public Component {
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 1920.0f;
    // A root object on the UI layer with a UIRoot and a UICamera.
    static GameObject* Create(const std::string& name);
};

// The camera the interface is seen and touched through. It draws after the world cameras;
// its click thresholds say how far, in screen pixels, a press may travel and still click.
class UICamera : public Component {
public:
    UICamera();
    ~UICamera() override;

    bool enabled = true;
    float touchClickThreshold = 128.0f;
    float mouseClickThreshold = 128.0f;

    // The first enabled camera on an active object, or nullptr.
    static UICamera* main();
    // Screen pixels (origin bottom-left, y up) to interface units and back.
    static Vector2 ScreenToUI(Vector2 screen);
    static Vector2 UIToScreen(Vector2 ui);
    // Screen pixels per interface unit.
    static float PixelsPerUnit();
};

// Turns the frame's touches (and, where there is no touch screen, the left mouse button)
// into presses and clicks of the interface's buttons.
struct UIInput {
    // Once per frame, after the frame's input is written and before the game's updates: a
    // press takes the top-most enabled hit area under it; a release on the same hit area
    // that never moved as far as the threshold clicks its button.
    static void Process();
    // Forgets every press (a scene change, a test).
    static void Reset();
    // The top-most enabled hit area on an active object under the point, or nullptr.
    static UIHitArea* HitTest(Vector2 uiPoint);

private:
    friend class UIHitArea;
    static void Forget(const UIHitArea* hitArea);
};

// Every T on `object` and its descendants that are active in the hierarchy now, parents
// before children; nothing when `object` itself is not (how a screen collects its labels or
// a pop-up its hit areas).
template <class T>
std::vector<T*> UIFindActive(GameObject& object) {
    std::vector<T*> found;
    if (!object.activeInHierarchy()) {
        return found;
    }
    std::vector<GameObject*> pending{&object};
    for (size_t next = 0; next < pending.size(); ++next) {
        for (const auto& component : pending[next]->components()) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (Transform* child : pending[next]->transform().children()) {
            if (child->gameObject().activeSelf()) {
                pending.push_back(&child->gameObject());
            }
        }
    }
    return found;
}

namespace UIOrder {
// The creation counter shared by widgets and hit areas, so that ties of depth keep the order
// in which things were made.
uint64_t Next();
}  // namespace UIOrder
