/*
 * Supplies the texts, title color, page and saved-state setters with which PopUp_Request runs the
 * social-page request.
 */
#include "ui/popup/PopUp_RequestFacebook.h"

#include "look/ColorSet.h"
#include "persistence/UserData.h"
#include "ui/TextSet.h"

const PopUp_Request::Prompt& PopUp_RequestFacebook::prompt() const {
    // The five text getters share one type, so their order must follow Prompt's fields: a swapped
    // pair would still compile.
    static const Prompt facebook{
        "PopUp_RequestFacebook",
        &TextSet::_RequestFacebook_Title,
        &TextSet::_RequestFacebook_Comment,
        &TextSet::_RequestFacebook_Yes,
        &TextSet::_RequestFacebook_Later,
        &TextSet::_RequestFacebook_No,
        &ColorSet::_Color_FacebookBlue,
        &AppConfig::_FacebookPage_URL,
        "the social page",
        &UserData::Set_IsFacebookVisited,
        &UserData::Set_ExpiredTime_RequestFacebookVisit,
    };
    return facebook;
}
