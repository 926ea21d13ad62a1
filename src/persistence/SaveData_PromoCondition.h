// Save file "PromoCondition": the state of the rating and social-page prompts.
#pragma once

#include <cstdint>

#include "persistence/SaveData.h"
#include "platform/DateTime.h"

class SaveData_PromoCondition : public SaveData {
public:
    int32_t _playCount = 0;
    bool _isRated = false;
    bool _isFacebookVisited = false;
    // Local times before which the prompts stay away; a new record holds its creation time.
    DateTime _expiredTime_RequestRate;
    DateTime _expiredTime_RequestFacebookVisit;

    SaveData_PromoCondition() : SaveData_PromoCondition(DateTime::Now()) {}
    explicit SaveData_PromoCondition(DateTime created)
        : _expiredTime_RequestRate(created), _expiredTime_RequestFacebookVisit(created) {}
};
