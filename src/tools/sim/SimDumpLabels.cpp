/*
 * Collects the texts of the labels a player can see into one object keyed by label name. The score
 * display comes first, then the game-over screen, then the current pop-up, all writing to the same
 * object. A name found again therefore keeps its place but takes the later text.
 */
#include "tools/sim/SimDumpLabels.h"

#include <string_view>
#include <utility>

#include "engine/ui.h"
#include "ui/Director_GameOver.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"
#include "ui/popup/PopUp.h"
#include "ui/popup/PopUpController.h"

namespace {
// The keys are written out here, so they do not depend on how the scene names these objects.
void AddScoreDisplay(const GUI_Score& score, DumpFields& labels) {
    const std::pair<const char*, const UILabel*> named[] = {
        {"_label_Record_Title", score._label_Record_Title},
        {"_label_Record_Value", score._label_Record_Value},
        {"_label_Score_Title", score._label_Score_Title},
        {"_label_Score_Value", score._label_Score_Value},
    };
    for (const auto& [name, label] : named) {
        if (label != nullptr && label->gameObject().activeInHierarchy()) {
            labels[name] = label->text;
        }
    }
}

// The shown labels under a screen or pop-up whose objects the scene names after their fields.
void AddFieldLabels(GameObject& top, DumpFields& labels) {
    for (UILabel* label : UIFindActive<UILabel>(top)) {
        const std::string& name = label->gameObject().name;
        // The prefix has 7 characters. A shorter name is cut to its own length and simply fails to
        // match.
        if (std::string_view(name).substr(0, 7) == "_label_") {
            labels[name] = label->text;
        }
    }
}
}  // namespace

void DumpLabels(const SimContext& /*sim*/, DumpFields& fields) {
    const GUIController* gui = GUIController_Imp::_instance;
    // Without a score display the whole field is null, even if a pop-up is shown.
    if (gui == nullptr || gui->_score == nullptr) {
        fields["labels"] = nullptr;
        return;
    }
    DumpFields labels = DumpFields::object();
    AddScoreDisplay(*gui->_score, labels);
    if (gui->_gameOver != nullptr) {
        AddFieldLabels(gui->_gameOver->gameObject(), labels);
    }
    if (PopUpController::_currentPopUp != nullptr) {
        AddFieldLabels(PopUpController::_currentPopUp->gameObject(), labels);
    }
    fields["labels"] = std::move(labels);
}
