/*
 * Writes the record and score lines and places the score value from the laid-out width of the
 * record value. UpdateScore does the text work, and Reset reuses it with a zero score before
 * dropping the floating-label tasks and giving the listed labels back to the pool. MoveNext steps
 * the tasks in the list; Direct_ValueChange is written as such a task and returns its own label at
 * the end.
 */
#include "ui/GUI_Score.h"

#include "engine/time.h"
#include "look/ColorSet.h"
#include "look/CurveHolder.h"
#include "look/ObjectPool_GUI.h"
#include "persistence/UserData.h"
#include "services/StringUtil.h"
#include "ui/TextSet.h"

void GUI_Score::Initialize() {
    // All four labels must be set before this runs, as they are used without a null test.
    for (UILabel* label :
         {_label_Record_Title, _label_Record_Value, _label_Score_Title, _label_Score_Value}) {
        label->color = ColorSet::_Color_ButtonFrame();
    }
    _label_Record_Title->text = TextSet::_Record_Title();
    _label_Score_Title->text = TextSet::_Score_Title();
    _label_List.clear();
    _thread_Director_List.Clear();
    _thread_Director_Expired_List.Clear();
}

void GUI_Score::UpdateScore(float score, float /*delta*/, bool isNewRecord) {
    // With a saved best of 10, a score of 12.5 flagged as a record puts 12.50 on both lines;
    // without the flag the record line shows 10.00.
    if (isNewRecord) {
        _label_Record_Value->text = StringUtil::SetCipher(score, kCipher);
        ColorRecordLine(ColorSet::_Color_TextStrongGreen());
    } else {
        _label_Record_Value->text = StringUtil::SetCipher(UserData::_Score_Best(), kCipher);
        ColorRecordLine(ColorSet::_Color_ButtonFrame());
    }
    _label_Score_Value->text = StringUtil::SetCipher(score, kCipher);
    // Must come after the record text is set, since it reads that text's width.
    AlignScoreValue();
}

void GUI_Score::ColorRecordLine(Color color) {
    _label_Record_Title->color = color;
    _label_Record_Value->color = color;
}

// Both value labels start at their left edge, so starting the score value where the record
// value ends keeps the two numbers in one column however wide the record grows.
void GUI_Score::AlignScoreValue() {
    // A record value at x = 20 that is 90 wide puts the score value at x = 110, on the row of the
    // score title.
    const Vector3 recordPosition = _label_Record_Value->transform().localPosition;
    const float y = _label_Score_Title->transform().localPosition.y;
    _label_Score_Value->transform().localPosition =
        Vector3(recordPosition.x + _label_Record_Value->laidOutWidth(), y, 0.0f);
}

void GUI_Score::Reset() {
    UpdateScore(0.0f, 0.0f, false);
    // Tasks go before their labels, so none can still move a label the pool has taken back.
    _thread_Director_List.Clear();
    _thread_Director_Expired_List.Clear();
    ObjectPool_GUI::PutObjectList(_label_List);
    _label_List.clear();
}

void GUI_Score::MoveNext() {
    _thread_Director_List.Tick(_thread_Director_Expired_List);
}

void GUI_Score::ReturnLabel(UILabel* label) {
    // Taken off the list first, so a later Reset does not hand the same label to the pool twice.
    std::erase(_label_List, label);
    ObjectPool_GUI::PutObject<UILabel>(&label->gameObject());
}

// The middle of the label's right edge, in its parent's units.
Vector3 GUI_Score::RightEdgeOf(const UILabel& label) {
    // The offsets are fractions of the size: from a centre pivot to the right edge is half the
    // width, so a label 100 wide at x = 0 gives x = 50.
    const Vector2 from = UIWidget::PivotOffset(label.pivot);
    const Vector2 to = UIWidget::PivotOffset(UIPivot::Right);
    const Vector2 size = label.localSize();
    return label.transform().localPosition +
           Vector3((to.x - from.x) * size.x, (to.y - from.y) * size.y, 0.0f);
}

Task GUI_Score::Direct_ValueChange(UILabel* label, UILabel* pivotObject) {
    label->pivot = UIPivot::Left;
    label->depth = pivotObject->depth + 1;
    Transform& labelTransform = label->transform();
    // The parent is set before scale and position, so both count in the units RightEdgeOf returns.
    labelTransform.SetParent(pivotObject->transform().parent());
    labelTransform.localScale = Vector3::one();
    labelTransform.localPosition = RightEdgeOf(*pivotObject);

    constexpr float kDuration = 1.0f;
    const Vector3 start = labelTransform.localPosition;
    const Vector3 end = start + Vector3(kFloatDistance, 0.0f, 0.0f);
    label->alpha = 1.0f;
    label->gameObject().SetActive(true);
    const EasingCurve curve = CurveHolder::_DeAcceleratedRising();
    float elapsed = 0.0f;
    bool firstStep = true;
    while (true) {
        // The first pass adds no time, so the label is seen once at its start. With steps of 0.25
        // s it is placed at 0, 0.25, 0.5 and 0.75, and the next step ends the loop.
        if (!firstStep) {
            elapsed += Time::deltaTime();
        }
        firstStep = false;
        if (elapsed >= kDuration) {
            break;
        }
        // Elapsed seconds serve directly as the 0 to 1 ratio, here and in the curve, only because
        // kDuration is 1.
        label->alpha = 1.0f - elapsed;
        labelTransform.localPosition = Vector3::Lerp(start, end, curve.Evaluate(elapsed));
        co_yield 0;
    }
    label->alpha = 0.0f;
    labelTransform.localPosition = end;
    ReturnLabel(label);
}
