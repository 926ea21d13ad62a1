// The two-line score display shown during play: the best record so far and the current
// score. When the score beats the saved best, the record line follows it in green until the
// next reset; the best itself is saved elsewhere, at game over.
#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "task/ExpiredTaskList.h"
#include "task/Task.h"
#include "task/TaskList.h"

class GUI_Score : public Component {
public:
    // Every number on the display has this many decimals.
    static constexpr int kCipher = 2;
    // How far a floating value drifts to the right over its life, in units.
    static constexpr float kFloatDistance = 48.0f;

    UILabel* _label_Record_Title = nullptr;
    UILabel* _label_Record_Value = nullptr;
    UILabel* _label_Score_Title = nullptr;
    UILabel* _label_Score_Value = nullptr;

    std::vector<UILabel*> _label_List;
    TaskList _thread_Director_List;
    ExpiredTaskList _thread_Director_Expired_List;

    void Initialize();
    // `delta` is accepted for the floating effect, which nothing starts.
    void UpdateScore(float score, float delta, bool isNewRecord);
    void Reset();
    void MoveNext();

    // A label from the interface pool floating away from `pivotObject` over one second; the
    // label is handed back to the pool at the end.
    Task Direct_ValueChange(UILabel* label, UILabel* pivotObject);

private:
    void ColorRecordLine(Color color);
    void AlignScoreValue();
    void ReturnLabel(UILabel* label);
    static Vector3 RightEdgeOf(const UILabel& label);
};
