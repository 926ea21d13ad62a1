// Touching the interface. Each pointer (a touch by finger id, or the mouse) that goes down
// over an enabled hit area presses it; the press remembers where it began and whether it ever
// travelled the camera's threshold away. The release clicks only when it is over the very hit
// area it pressed, which must still be enabled and shown, and the press never travelled: a
// drag that wanders off and comes back is not a click.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/input.h"
#include "engine/startstate.h"
#include "engine/ui.h"

namespace {
constexpr int kMouseId = INT_MIN;  // no finger has this id

struct Press {
    int id = 0;
    bool mouse = false;
    UIHitArea* area = nullptr;
    Vector2 start;
    bool travelled = false;
};

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

float Distance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

template <class Visit>
void ForEachActive(GameObject& object, Visit& visit) {
    visit(object);
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) {
            ForEachActive(child->gameObject(), visit);
        }
    }
}

bool Above(const UIHitArea& a, const UIHitArea& b) {
    const int da = a.depth(), db = b.depth();
    return da != db ? da > db : a.order() > b.order();
}

UIButton* ButtonOf(const UIHitArea* area) {
    return area != nullptr ? area->gameObject().GetComponent<UIButton>() : nullptr;
}

std::vector<Press>::iterator Find(int id) {
    return std::find_if(Presses().begin(), Presses().end(),
                        [id](const Press& p) { return p.id == id; });
}

void Begin(int id, bool mouse, Vector2 screen) {
    if (auto old = Find(id); old != Presses().end()) {
        old->travelled = true;  // a second press of the same pointer never clicks the first
    }
    UIHitArea* area = UIInput::HitTest(UICamera::ScreenToUI(screen));
    Presses().push_back({id, mouse, area, screen, false});
    if (UIButton* button = ButtonOf(area)) {
        button->SetPressed(true);
    }
}

void Track(int id, Vector2 screen, float threshold) {
    if (auto p = Find(id); p != Presses().end()) {
        p->travelled = p->travelled || Distance(screen, p->start) >= threshold;
    }
}

// Ends the pointer's press; clicks when allowed and the release is over the pressed area.
void End(int id, Vector2 screen, float threshold, bool mayClick) {
    auto found = Find(id);
    if (found == Presses().end()) {
        return;
    }
    const Press p = *found;
    Presses().erase(found);
    UIButton* button = ButtonOf(p.area);
    if (button != nullptr) {
        button->SetPressed(false);  // before the hit test, which must not see the pressed scale
    }
    const bool still = !p.travelled && Distance(screen, p.start) < threshold;
    if (mayClick && still && button != nullptr &&
        UIInput::HitTest(UICamera::ScreenToUI(screen)) == p.area) {
        button->Click();
    }
}

void ProcessTouches(float threshold) {
    static std::vector<int> seen;  // kept: a steady frame allocates nothing
    seen.clear();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        seen.push_back(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                Begin(t.fingerId, false, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Track(t.fingerId, t.position, threshold);
                break;
            case TouchPhase::Ended:
                End(t.fingerId, t.position, threshold, true);
                break;
            case TouchPhase::Canceled:
                End(t.fingerId, t.position, threshold, false);
                break;
        }
    }
    // A touch that vanished without ending (the host lost it) presses nothing any more.
    for (size_t i = Presses().size(); i-- > 0;) {
        const Press& p = Presses()[i];
        if (!p.mouse && std::find(seen.begin(), seen.end(), p.id) == seen.end()) {
            End(p.id, p.start, threshold, false);
        }
    }
}

void ProcessMouse(float threshold) {
    const Vector2 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        Begin(kMouseId, true, at);
    } else if (Input::GetMouseButton(0)) {
        Track(kMouseId, at, threshold);
    } else {
        End(kMouseId, at, threshold, true);
    }
}
}  // namespace

UIHitArea::UIHitArea() : _creationOrder(UIOrder::Next()) {}

UIHitArea::~UIHitArea() {
    UIInput::Forget(this);
}

bool UIHitArea::Contains(Vector2 uiPoint) const {
    const Matrix4x4 m = transform().localToWorldMatrix();
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
    const float det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12f)) {
        return false;  // scaled to nothing
    }
    const float px = uiPoint.x - m.m[3][0];
    const float py = uiPoint.y - m.m[3][1];
    const float x = (d * px - c * py) / det - center.x;
    const float y = (a * py - b * px) / det - center.y;
    return std::fabs(x) <= size.x * 0.5f && std::fabs(y) <= size.y * 0.5f;
}

int UIHitArea::depth() const {
    int top = INT_MIN;
    auto visit = [&top](GameObject& object) {
        for (const auto& component : object.components()) {
            if (const auto* widget = dynamic_cast<const UIWidget*>(component.get())) {
                top = std::max(top, widget->depth);
            }
        }
    };
    ForEachActive(gameObject(), visit);
    return top == INT_MIN ? 0 : top;
}

uint64_t UIHitArea::order() const {
    return _creationOrder;
}

void UIButton::SetOnClick(Handler handler) {
    onClick.clear();
    onClick.push_back(std::move(handler));
}

void UIButton::Click() {
    const std::vector<Handler> handlers = onClick;
    for (const Handler& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

void UIButton::SetPressed(bool pressed) {
    if (pressed == _pressed) {
        return;
    }
    _pressed = pressed;
    Vector3& scale = transform().localScale;
    if (pressed) {
        _releasedScale = scale;
        scale = _releasedScale * pressedScale;
    } else {
        scale = _releasedScale;
    }
}

UIHitArea* UIInput::HitTest(Vector2 uiPoint) {
    UIHitArea* best = nullptr;
    auto visit = [&best, uiPoint](GameObject& object) {
        for (const auto& component : object.components()) {
            auto* area = dynamic_cast<UIHitArea*>(component.get());
            if (area != nullptr && area->enabled && area->Contains(uiPoint) &&
                (best == nullptr || Above(*area, *best))) {
                best = area;
            }
        }
    };
    for (GameObject* root : Scene::Roots()) {
        if (root->activeSelf()) {
            ForEachActive(*root, visit);
        }
    }
    return best;
}

void UIInput::Process() {
    const UICamera* camera = UICamera::main();
    if (camera == nullptr) {
        Reset();
        return;
    }
    ProcessTouches(camera->touchClickThreshold);
    if (!Input::touchSupported()) {
        ProcessMouse(camera->mouseClickThreshold);  // where the mouse is not already a touch
    }
}

void UIInput::Reset() {
    for (const Press& p : Presses()) {
        if (UIButton* button = ButtonOf(p.area)) {
            button->SetPressed(false);
        }
    }
    Presses().clear();
}

void UIInput::Forget(const UIHitArea* hitArea) {
    for (Press& p : Presses()) {
        if (p.area == hitArea) {
            p.area = nullptr;
        }
    }
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, UIInput::Reset);
}  // namespace
