/*
 * Finds the fader through Main and reports its alpha and whether it is changing, or null without
 * one.
 */
#include "tools/sim/SimDumpFader.h"

#include "app/Main.h"
#include "engine/ui.h"
#include "ui/SceneChanger.h"

namespace {
// A hidden black screen covers nothing, whatever alpha it was left at.
float ShownAlpha(const UISprite* blackScreen) {
    // activeInHierarchy also catches a screen hidden by an inactive parent.
    if (blackScreen == nullptr || !blackScreen->gameObject().activeInHierarchy()) {
        return 0.0f;
    }
    return blackScreen->alpha;
}
}  // namespace

void DumpFader(const SimContext& /*sim*/, DumpFields& fields) {
    // A missing Main and a Main without a fader give the same null.
    const SceneChanger* fader = Main::_main != nullptr ? Main::_main->_sceneChanger : nullptr;
    if (fader == nullptr) {
        fields["fader"] = nullptr;
        return;
    }
    fields["fader"] = {{"alpha", SimDump::JsonFloat(ShownAlpha(fader->_blackScreen))},
                       {"changing", fader->_OnChanging()}};
}
