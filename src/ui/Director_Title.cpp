/*
 * Sets up the title screen's buttons and carries out their clicks. Initialize applies colours,
 * captions and handlers, then deactivates the other-games button, which no method here activates
 * again. Clicks on the link buttons go through AddressOpener, so a missing address ends in a
 * notice; sharing goes through Share, and play through the hook the scene wires in AppShell.
 */
#include "ui/Director_Title.h"

#include "engine/log.h"
#include "look/ColorSet.h"
#include "persistence/AppConfig.h"
#include "platform/system.h"
#include "services/Share.h"
#include "ui/AddressOpener.h"
#include "ui/AppShell.h"
#include "ui/TextSet.h"

void Director_Title::Initialize() {
    ApplyColors();
    SetCaptions();
    SetHandlers();
    _button_Catalogue->gameObject().SetActive(false);
}

void Director_Title::ApplyColors() {
    for (UISprite* icon : {_texture_FacebookPage_Icon, _texture_Rating_Icon, _texture_Share_Icon,
                           _texture_Catalogue_Icon}) {
        icon->color = ColorSet::_Color_TextWhite();
    }
    _label_FacebookPage->color = ColorSet::_Color_FacebookBlue();
    _texture_Rating->color = ColorSet::_Color_TextStrongBlue();
    _label_Rating->color = ColorSet::_Color_TextStrongBlue();
    _texture_Share->color = ColorSet::_Color_TextStrongGreen();
    _label_Share->color = ColorSet::_Color_TextStrongGreen();
    _texture_Catalogue->color = ColorSet::_Color_TextStrongRed();
    _label_Catalogue->color = ColorSet::_Color_TextStrongRed();
    _label_CatalogueCount->color = ColorSet::_Color_TextStrongRed();
    _texture_Play->color = ColorSet::_Color_TextOrange();
    _label_Play->color = ColorSet::_Color_TextWhite();
}

// Called from Initialize only. Of these captions, just the other-games one is read again later, by
// Reset and Refresh.
void Director_Title::SetCaptions() {
    _label_FacebookPage->text = TextSet::_VisitFacebook();
    _label_Rating->text = TextSet::_Rating();
    _label_Share->text = TextSet::_Share();
    _label_Catalogue->text = TextSet::_OtherGames();
    _label_Play->text = TextSet::_Play();
}

// Each handler holds a plain pointer to this object, which therefore has to live as long as the
// buttons can be clicked.
void Director_Title::SetHandlers() {
    _button_FacebookPage->SetOnClick([this] { ButtonResponse_FacebookPage(); });
    _button_Rating->SetOnClick([this] { ButtonResponse_Rating(); });
    _button_Share->SetOnClick([this] { ButtonResponse_Share(); });
    _button_Catalogue->SetOnClick([this] { ButtonResponse_Catalogue(); });
    _button_Play->SetOnClick([this] { ButtonResponse_Play(); });
}

// Does more than Refresh: it also restores the label's colour and hides the count. The tweener is
// disabled together with the scale reset, since one left running could change the look again.
void Director_Title::Reset() {
    _tweener_Catalogue->enabled = false;
    _button_Catalogue->transform().localScale = Vector3::one();
    _label_Catalogue->color = ColorSet::_Color_TextStrongRed();
    _label_Catalogue->text = TextSet::_OtherGames();
    _label_CatalogueCount->gameObject().SetActive(false);
}

// Leaves the colour and the count as they are, and resets the scale on the tweener's own transform
// where Reset uses the button's.
void Director_Title::Refresh() {
    _label_Catalogue->text = TextSet::_OtherGames();
    _tweener_Catalogue->enabled = false;
    _tweener_Catalogue->transform().localScale = Vector3::one();
}

void Director_Title::ButtonResponse_FacebookPage() {
    AddressOpener::Open(AppConfig::_FacebookPage_URL(), "Director_Title", "the social page");
}

void Director_Title::ButtonResponse_Rating() {
    AddressOpener::Open(AppConfig::_Market_URL(), "Director_Title", "the store page");
}

void Director_Title::ButtonResponse_Catalogue() {
    AddressOpener::Open(AppConfig::_Publisher_URL(), "Director_Title", "the publisher page");
}

// Takes the platform as an argument, so either wording can be produced on any system. With no
// store address the result is an empty string for iOS, and elsewhere the invitation followed by a
// bare line break.
std::string Director_Title::ShareText(bool isIOS) {
    const std::string market = AppConfig::_Market_URL().value_or("");
    if (isIOS) {
        return market;
    }
    return TextSet::_ShareMessage() + "\n" + market;
}

void Director_Title::ButtonResponse_Share() {
    const bool isIOS = System::platform() == RuntimePlatform::IPhonePlayer;
    _strBuilder = ShareText(isIOS);
    Share::ShareMessage(_strBuilder);
}

void Director_Title::ButtonResponse_Play() {
    AppShell::Call(AppShell::StartGame);
}
