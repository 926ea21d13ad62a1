/*
 * Registers the label template wrapped in a function that sets font and style on each new copy. No
 * labels are made in advance, so the list starts empty and the first gets create them.
 */
#include "look/ObjectPool_GUI_Imp.h"

#include "engine/log.h"
#include "engine/startstate.h"
#include "engine/ui.h"
#include "look/FontHolder.h"

void ObjectPool_GUI_Imp::Initialize_TemplateList(TemplateDic& templates, ObjectListDic& lists) {
    if (!_template_Label) {
        Log::Error("ObjectPool_GUI: no label template; pooled labels cannot be made.");
        return;
    }
    // The template's font is fixed now, as it would be set on an authored template object.
    Font* font = FontHolder::GetFont();
    // Template and font are captured by value: a font chosen later does not reach copies made
    // through this entry, and a null font is kept as null.
    templates[typeid(UILabel)] = [authored = _template_Label, font](Transform* parent) {
        GameObject* object = authored(parent);
        if (object != nullptr) {
            // An object without a label at this point is still returned unchanged; the typed get
            // then logs it and puts it back.
            if (UILabel* label = object->GetComponent<UILabel>()) {
                label->font = font;
                label->fontStyle = FontStyle::Normal;
            }
        }
        return object;
    };
    lists[typeid(UILabel)].clear();
}

namespace {
[[maybe_unused]] const bool g_startStateRegistered =
    StartState::Register(StartState::Stage::Values, [] {
        ObjectPool_GUI::_instance = nullptr;
        ObjectPool_GUI::_template_ByType_Dic.clear();
        ObjectPool_GUI::_objectList_ByType_Dic.clear();
    });
}  // namespace
