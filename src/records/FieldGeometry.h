// Every size, position, speed and depth of the play field, as static getters: "default" at
// scale 1 and "current" at the level's scale. The in-game controller inherits them and sets the
// level; the records take their starting positions from them, which is why they sit down here.
#pragma once

#include "engine/math.h"

struct FieldGeometry {
    // 1, then 4, 8, 12, ...: every current value below depends on it.
    static inline int _CurrentLevel = 1;

    static float _BallRadius_Default();
    static float _LineWidth_Default();
    static float _StageWidth_Default();
    static float _StageHeight_Default();
    static float _CameraWidth_Default();
    static Vector3 _Position_Down_Default();
    static Vector3 _Position_Up_Default();
    static float _BallSpeedPerFrame_Default();
    static float _VerticalLine_Left_X_Default();
    static float _VerticalLine_Right_X_Default();
    static float _HorizontalLine_Down_Y_Default();
    static float _HorizontalLine_Up_Y_Default();
    static float _MergeSpeedRatio();
    static float _BallGap();

    static float _BallRadius_Current();
    static float _LineWidth_Current();
    static float _StageWidth_Current();
    static float _StageHeight_Current();
    static float _CameraWidth_Current();
    static Vector3 _Position_Down_Current();
    static Vector3 _Position_Up_Current();
    static float _VerticalLine_Left_X_Current();
    static float _VerticalLine_Right_X_Current();
    static float _HorizontalLine_Down_Y_Current();
    static float _HorizontalLine_Up_Y_Current();

    static float GetScaleRatio(int power);
    static float GetBallRadius_ByPower(int power);
    static float GetStageHeight_ByPower(int power);
    static float GetStageWidth_ByPower(int power);

    static float GetBallModelZ(int power);
    static float GetBallZGap();
    static Vector3 _ShadowPositionOffset();
};
