/*
 * Finds the buttons that can be pressed by walking the active part of the scene, and uses that one
 * list for clicks, for the error text and for the dump. A name in the buttons field is thus one
 * that click would accept at that moment. A click only queues a tap on the headless input; it does
 * not call the button's handler itself.
 */
#include "tools/sim/SimInterface.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "tools/sim/ScriptError.h"
#include "tools/sim/SimContext.h"
#include "ui/GUIController_Imp.h"

namespace {
// Every object active in the hierarchy, parents before children, roots in scene order.
void ForEachActive(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // An inactive object hides its whole subtree. Since the walk starts at the roots and stops
    // here, activeSelf is enough to know that an object is active in the hierarchy.
    if (!object.activeSelf()) {
        return;
    }
    visit(object);
    for (Transform* child : object.transform().children()) {
        ForEachActive(child->gameObject(), visit);
    }
}

// The hit areas a player can press now: on an active object carrying a button, enabled.
std::vector<UIHitArea*> PressableButtons() {
    std::vector<UIHitArea*> found;
    for (GameObject* root : Scene::Roots()) {
        ForEachActive(*root, [&found](GameObject& object) {
            UIHitArea* area = object.GetComponent<UIHitArea>();
            // The hit area and the button must sit on the same object; a hit area without a button
            // is not listed.
            if (area != nullptr && area->enabled && object.GetComponent<UIButton>() != nullptr) {
                found.push_back(area);
            }
        });
    }
    return found;
}

const char* StateName(GUIController::State state) {
    switch (state) {
        case GUIController::State::TITLE:
            return "TITLE";
        case GUIController::State::TUTORIAL:
            return "TUTORIAL";
        case GUIController::State::INGAME:
            return "INGAME";
        case GUIController::State::GAMEOVER:
            return "GAMEOVER";
    }
    // Reached only by a value outside the cases above.
    return "UNKNOWN";
}

void Click(SimContext& sim, const std::string& name) {
    if (TryClick(sim, name)) {
        return;
    }
    // The failure lists what could have been clicked, which shows whether the name is misspelt or
    // the screen is a different one.
    std::string shown;
    for (UIHitArea* area : PressableButtons()) {
        shown += (shown.empty() ? "" : ", ") + area->gameObject().name;
    }
    throw ScriptError("no shown button is named \"" + name +
                      "\" (shown: " + (shown.empty() ? "none" : shown) + ")");
}
}  // namespace

bool TryClick(SimContext& sim, const std::string& name) {
    for (UIHitArea* area : PressableButtons()) {
        // If several buttons share the name, the first in scene order is tapped.
        if (area->gameObject().name == name) {
            // The centre is an offset in the object's own space, so the transform applies its
            // position and scale before the point is converted to screen pixels.
            const Vector3 centre =
                area->transform().TransformPoint({area->center.x, area->center.y, 0.0f});
            sim.host().input().Tap(UICamera::UIToScreen({centre.x, centre.y}));
            return true;
        }
    }
    return false;
}

SimAction CompileClick(const ScriptArgs& args) {
    // The button is looked up when the action runs, because it may not be shown yet when the
    // script is compiled.
    return [name = args.Word(0)](SimContext& sim) { Click(sim, name); };
}

void DumpGui(const SimContext& /*sim*/, DumpFields& fields) {
    const GUIController_Imp* gui = GUIController_Imp::_instance;
    fields["gui"] = gui != nullptr ? DumpFields(StateName(gui->_currentState)) : DumpFields();
}

void DumpButtons(const SimContext& /*sim*/, DumpFields& fields) {
    DumpFields names = DumpFields::array();
    for (UIHitArea* area : PressableButtons()) {
        names.push_back(area->gameObject().name);
    }
    fields["buttons"] = std::move(names);
}
