// The title screen's button panel: social page, rating, share, the hidden other-games
// button, and play. The buttons act at once; none opens a pop-up.
#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

class Director_Title : public Component {
public:
    UISprite* _texture_FacebookPage_Icon = nullptr;
    UILabel* _label_FacebookPage = nullptr;
    UIButton* _button_FacebookPage = nullptr;

    UISprite* _texture_Rating = nullptr;
    UISprite* _texture_Rating_Icon = nullptr;
    UILabel* _label_Rating = nullptr;
    UIButton* _button_Rating = nullptr;

    UISprite* _texture_Share = nullptr;
    UISprite* _texture_Share_Icon = nullptr;
    UILabel* _label_Share = nullptr;
    UIButton* _button_Share = nullptr;

    UISprite* _texture_Catalogue = nullptr;
    UISprite* _texture_Catalogue_Icon = nullptr;
    UILabel* _label_Catalogue = nullptr;
    UILabel* _label_CatalogueCount = nullptr;
    UIButton* _button_Catalogue = nullptr;
    UITweener* _tweener_Catalogue = nullptr;

    UISprite* _texture_Play = nullptr;
    UILabel* _label_Play = nullptr;
    UIButton* _button_Play = nullptr;

    // Reused for the share text.
    std::string _strBuilder;

    void Initialize();
    // The hidden other-games button back to its resting look.
    void Reset();
    void Refresh();
    void Direct() {}

    void ButtonResponse_FacebookPage();
    void ButtonResponse_Rating();
    void ButtonResponse_Share();
    void ButtonResponse_Catalogue();
    void ButtonResponse_Play();
    // The text the share button hands on: the invitation, a line break and the store link;
    // the store link alone on iOS.
    static std::string ShareText(bool isIOS);

private:
    void ApplyColors();
    void SetCaptions();
    void SetHandlers();
};
