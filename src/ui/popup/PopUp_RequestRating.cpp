/*
 * Supplies the rating request's prompt to PopUp_Request and colors the stars that only this
 * request has.
 */
#include "ui/popup/PopUp_RequestRating.h"

#include "look/ColorSet.h"
#include "persistence/UserData.h"
#include "ui/TextSet.h"

const PopUp_Request::Prompt& PopUp_RequestRating::prompt() const {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid; it holds getters, so texts are looked up on use.
    static const Prompt rating{
        "PopUp_RequestRating",
        &TextSet::_RequestRating_Title,
        &TextSet::_RequestRating_Comment,
        &TextSet::_RequestRating_Yes,
        &TextSet::_RequestRating_Later,
        &TextSet::_RequestRating_No,
        &ColorSet::_Color_ButtonFrame,
        &AppConfig::_Market_URL,
        "the store page",
        &UserData::Set_IsRated,
        &UserData::Set_ExpiredTime_RequestRate,
    };
    return rating;
}

void PopUp_RequestRating::Initialize_Request() {
    for (UISprite* star : _texture_Star_List) {
        star->color = ColorSet::_Color_ButtonFrame();
    }
}
