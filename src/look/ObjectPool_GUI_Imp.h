// The interface's pool as placed in the scene: one label template, whose copies carry the
// font chosen for the device language.
#pragma once

#include "look/ObjectPool_GUI.h"

class ObjectPool_GUI_Imp : public ObjectPool_GUI {
public:
    // Builds a label object (a UILabel at its root).
    Prefab _template_Label;

    // Needs the font chosen first.
    void Initialize_TemplateList(TemplateDic& templates, ObjectListDic& lists) override;
};
