// What the rating and social-page requests share: a panel with a title, a comment and three
// stacked buttons (yes, later, no), and the prompt state they write. Yes opens the prompt's
// page and never asks again, no never asks again, later asks again after a day. Every close,
// whichever way, passes through Close_ByDeviceButton first (the controller calls it), so every
// close also puts the next request a day away.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ui.h"
#include "persistence/AppConfig.h"
#include "platform/DateTime.h"
#include "ui/popup/PopUp.h"

class PopUp_Request : public PopUp {
public:
    UISprite* _texture_Wall = nullptr;
    UISprite* _texture_Floor = nullptr;
    UISprite* _texture_Button_Yes = nullptr;
    UISprite* _texture_Button_Later = nullptr;
    UISprite* _texture_Button_No = nullptr;
    UILabel* _label_Title = nullptr;
    UILabel* _label_Comment = nullptr;
    UILabel* _label_ButtonName_Yes = nullptr;
    UILabel* _label_ButtonName_Later = nullptr;
    UILabel* _label_ButtonName_No = nullptr;
    UIButton* _button_Yes = nullptr;
    UIButton* _button_Later = nullptr;
    UIButton* _button_No = nullptr;

    void Initialize_PopUp() override;
    void Refresh() override {}

    void ButtonResponse_Yes();
    void ButtonResponse_Later();
    void ButtonResponse_No();
    // The back key's close: the next request no sooner than a day from now.
    void Close_ByDeviceButton();

protected:
    using TextGetter = const std::string& (*)();
    // One request's texts, title color, page and saved state.
    struct Prompt {
        const char* owner;
        TextGetter title, comment, yes, later, no;
        Color (*titleColor)();
        const AppConfig::Text& (*address)();
        const char* addressName;
        // The "never ask again" flag and the "not before" time.
        void (*setDone)(bool);
        void (*setExpiry)(DateTime);
    };
    virtual const Prompt& prompt() const = 0;
    // The request's own widgets beyond the shared ones.
    virtual void Initialize_Request() {}

private:
    void SetExpiryToTomorrow() const;
};
