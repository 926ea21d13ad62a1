#include "tools/sim/SimDumpLabels.h"

#include <utility>

#include "platform/ui.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"

void DumpLabels(const SimContext& /*sim*/, DumpFields& fields) {
    const GUIController* gui = GUIController_Imp::_instance;
    const GUI_Score* score = gui != nullptr ? gui->_score : nullptr;
    if (score == nullptr) {
        fields["labels"] = nullptr;
        return;
    }
    const std::pair<const char*, const UILabel*> named[] = {
        {"_label_Record_Title", score->_label_Record_Title},
        {"_label_Record_Value", score->_label_Record_Value},
        {"_label_Score_Title", score->_label_Score_Title},
        {"_label_Score_Value", score->_label_Score_Value},
    };
    DumpFields labels = DumpFields::object();
    for (const auto& [name, label] : named) {
        if (label != nullptr && label->gameObject().activeInHierarchy()) {
            labels[name] = label->text;
        }
    }
    fields["labels"] = std::move(labels);
}
