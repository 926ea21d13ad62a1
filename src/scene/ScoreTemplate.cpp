#include "scene/ScoreTemplate.h"

#include "scene/WidgetTemplate.h"
#include "ui/GUI_Score.h"

namespace {
using WidgetTemplate::MakeLabel;

constexpr int kFontSize = 46;
constexpr int kDepth = 10;
// The left margin and the two lines' centres, from the top-left corner of the layout.
constexpr float kLeft = -640.0f + 48.0f;
constexpr float kRecordY = 960.0f - 96.0f + 14.0f;
constexpr float kScoreY = 960.0f - 156.0f + 14.0f;
// The captions share one column, so both values start at the same x in either language.
constexpr int kCaptionWidth = 228;
constexpr float kValueX = kLeft + static_cast<float>(kCaptionWidth);
// Room for the widest score a game reaches, shrunk beyond that.
constexpr int kValueWidth = 420;
}  // namespace

GUI_Score* BuildScoreDisplay(Transform* guiRoot) {
    GameObject* object = GameObject::Create("GUI_Score", guiRoot);
    GUI_Score* score = object->AddComponent<GUI_Score>();
    Transform* parent = &object->transform();
    score->_label_Record_Title = MakeLabel("_label_Record_Title", parent, {kLeft, kRecordY},
                                           kFontSize, UIPivot::Left, kCaptionWidth, kDepth);
    score->_label_Score_Title = MakeLabel("_label_Score_Title", parent, {kLeft, kScoreY}, kFontSize,
                                          UIPivot::Left, kCaptionWidth, kDepth);
    // The record value is as wide as its text: its width is what lines the score up.
    score->_label_Record_Value = MakeLabel("_label_Record_Value", parent, {kValueX, kRecordY},
                                           kFontSize, UIPivot::Left, kValueWidth, kDepth);
    score->_label_Record_Value->overflow = UILabel::Overflow::ResizeFreely;
    // Pivoted at its right edge, so it ends where the record value ends.
    score->_label_Score_Value = MakeLabel("_label_Score_Value", parent, {kValueX, kScoreY},
                                          kFontSize, UIPivot::Right, kValueWidth, kDepth);
    return score;
}
