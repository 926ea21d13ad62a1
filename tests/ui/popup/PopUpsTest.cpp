// The quit, pause, rating and social-page panels: their texts, colors and names as authored,
// and what each button and the back key leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PopUpFixture.h"
#include "platform/DateTime.h"
#include "ui/popup/PopUp_Pause.h"
#include "ui/popup/PopUp_Quit.h"
#include "ui/popup/PopUp_RequestFacebook.h"
#include "ui/popup/PopUp_RequestRating.h"

namespace {
// The cast is unchecked, so it holds only while the `_quit` slot carries a `PopUp_Quit`; the same
// goes for the slots read by the two helpers below.
PopUp_Quit* Quit(PopUpController_Imp* c) {
    return static_cast<PopUp_Quit*>(c->_quit);
}
PopUp_Pause* Pause(PopUpController_Imp* c) {
    return static_cast<PopUp_Pause*>(c->_pause);
}
// Both request panels are handled through their shared base, which lets one set of click helpers
// and one parameterized test serve the rating and the social page.
PopUp_Request* Request(PopUpController_Imp* c, bool rating) {
    return static_cast<PopUp_Request*>(rating ? c->_requestRating : c->_requestFacebook);
}

// The literal texts hold because the fixture initializes `TextSet` in English before it builds the
// layer.
TEST_F(PopUpTest, PanelsAreNamedAndFilledAsAuthored) {
    Transform& layer = controller->transform();
    for (const char* name :
         {"PopUp_Quit", "PopUp_Pause", "PopUp_RequestRating", "PopUp_RequestFacebook"}) {
        EXPECT_NE(layer.Find(name), nullptr) << name;
    }
    // Comparing addresses shows that the node found by name is the very sprite the controller
    // uses, not another one of the same name.
    EXPECT_EQ(layer.Find("_alphaScreen"), &Dimmer()->transform());
    EXPECT_EQ(Dimmer()->color, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Dimmer()->depth, 2000);

    PopUp_Quit* quit = Quit(controller);
    EXPECT_EQ(quit->_button_Yes->gameObject().name, "_button_Yes");
    EXPECT_EQ(quit->_label_Title->gameObject().name, "_label_Title");
    EXPECT_EQ(quit->_label_Title->text, "QUIT?");
    EXPECT_EQ(quit->_label_No->text, "NO");
    EXPECT_EQ(quit->_label_Yes->color, ColorSet::_Color_TextGray());
    EXPECT_EQ(quit->_texture_Wall->color, ColorSet::_Color_ButtonFrame());
    EXPECT_EQ(quit->_texture_Floor->color, ColorSet::_Color_ButtonBase());

    PopUp_Pause* pause = Pause(controller);
    EXPECT_EQ(pause->_button_Resume->gameObject().name, "_button_Resume");
    EXPECT_EQ(pause->_button_BackToTitle->gameObject().name, "_button_BackToTitle");
    EXPECT_EQ(pause->_label_Resume->text, "RESUME");
    EXPECT_EQ(pause->_label_BackToTitle->text, "BACK TO TITLE");

    auto* rating = static_cast<PopUp_RequestRating*>(controller->_requestRating);
    EXPECT_EQ(rating->_label_Comment->text, "We chack\nall of your rate and comment.");
    EXPECT_EQ(rating->_label_ButtonName_No->text, "No");
    EXPECT_EQ(rating->_button_Later->gameObject().name, "_button_Later");
    EXPECT_EQ(rating->_texture_Button_Yes->color, ColorSet::_Color_TextOrange());
    EXPECT_EQ(rating->_label_Title->color, ColorSet::_Color_ButtonFrame());
    // An assertion rather than an expectation, since element 0 is read next and an empty list must
    // stop the test here.
    ASSERT_EQ(rating->_texture_Star_List.size(), 5u);
    EXPECT_EQ(rating->_texture_Star_List[0]->glyph, "\uE838");
    EXPECT_EQ(rating->_texture_Star_List[0]->height, 64);

    PopUp_Request* facebook = Request(controller, false);
    EXPECT_EQ(facebook->_label_Title->text, "LIKE US ON FACEBOOK");
    EXPECT_EQ(facebook->_label_Title->color, ColorSet::_Color_FacebookBlue());

    // Every panel draws above the dimmer, so its buttons win the touch.
    for (PopUp* popUp : {controller->_quit, controller->_pause, controller->_requestRating,
                         controller->_requestFacebook}) {
        // With an empty array the loop below would check nothing and still pass. The comparison
        // inside is strict: at the dimmer's depth of 2000 an area at 2000 fails and one at 2001
        // passes.
        ASSERT_FALSE(popUp->_collider_Array.empty()) << popUp->gameObject().name;
        for (const UIHitArea* area : popUp->_collider_Array) {
            EXPECT_GT(area->depth(), Dimmer()->depth) << popUp->gameObject().name;
        }
    }
}

// The system here is the fixture's fake, which counts the quit call while the test runs on. Yes
// leaves the panel open, so No can be pressed on the same panel afterwards.
TEST_F(PopUpTest, QuitYesEndsTheAppAndNoCloses) {
    OpenFully(controller->_quit);
    Quit(controller)->_button_Yes->Click();
    EXPECT_EQ(system.quitCalls(), 1);
    EXPECT_TRUE(PopUpController::_IsPopUpOpened());

    Quit(controller)->_button_No->Click();
    // The click only starts the closing animation; the callback and the unpause are due at its
    // end, so the steps must run before the counts are read.
    StepToEnd();
    EXPECT_FALSE(PopUpController::_IsPopUpOpened());
    EXPECT_EQ(guiCloses, 1);
    EXPECT_EQ(unpauses, 1);
}

TEST_F(PopUpTest, PauseBackToTitleLeavesThePopUpUpAndResumeCloses) {
    OpenFully(controller->_pause);
    Pause(controller)->_button_BackToTitle->Click();
    EXPECT_EQ(backToTitles, 1);
    // If the click had wrongly started a close, these steps would carry it to its end and the
    // panel would be hidden below. With no animation running, the loop returns at once.
    StepToEnd();
    EXPECT_TRUE(Shown(controller->_pause));
    EXPECT_EQ(unpauses, 0);

    Pause(controller)->_button_Resume->Click();
    Step();
    EXPECT_EQ(unpauses, 0);  // the game resumes at the end of the close, not at the touch
    StepToEnd();
    EXPECT_EQ(unpauses, 1);
    EXPECT_EQ(guiCloses, 1);
}

// Every way of closing a request puts the next one a day away; yes and no also retire it, and
// yes opens its page. The other request is never touched.
struct RequestCase {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    bool rating;
    // Performs the closing action on the fully open panel; the test itself steps the animation
    // afterwards.
    std::function<void(PopUp_Request*)> close;
    // The expected value of the request's own flag: `_IsRated` for the rating,
    // `_IsFacebookVisited` for the social page.
    bool retired;
    bool opensPage;
};

class RequestClose : public PopUpTest, public testing::WithParamInterface<RequestCase> {};

TEST_P(RequestClose, SetsExpiryAndFlagAndCallsTheShellBack) {
    const RequestCase& c = GetParam();
    AppConfig::Set_Market_URL(std::string("market://details?id=plimbo"));
    AppConfig::Set_FacebookPage_URL(std::string("https://facebook.example/plimbo"));
    // Read before anything opens, so that the comparison at the end can show that closing one
    // request left the other's expiry alone.
    const DateTime otherExpiry = c.rating ? UserData::_ExpiredTime_RequestFacebookVisit()
                                          : UserData::_ExpiredTime_RequestRate();
    int promoCloses = 0;
    auto note = [&promoCloses] { ++promoCloses; };
    c.rating ? PopUpController::Open_RequestRating(note)
             : PopUpController::Open_RequestFacebook(note);
    StepToEnd();

    // The exact moment of the close is unknown, so it is bracketed by two clock readings, each
    // moved on by a day. If the action falls between 12:00:00 and 12:00:01, the expiry must lie
    // between those times tomorrow, bounds included. The second reading comes before the animation
    // is stepped, which ties the expiry to the action and not to the end of the close.
    const DateTime before = DateTime::Now().AddDays(1);
    c.close(Request(controller, c.rating));
    const DateTime after = DateTime::Now().AddDays(1);
    StepToEnd();

    const DateTime expiry = c.rating ? UserData::_ExpiredTime_RequestRate()
                                     : UserData::_ExpiredTime_RequestFacebookVisit();
    EXPECT_GE(expiry, before);
    EXPECT_LE(expiry, after);
    EXPECT_EQ(c.rating ? UserData::_IsRated() : UserData::_IsFacebookVisited(), c.retired);
    EXPECT_FALSE(c.rating ? UserData::_IsFacebookVisited() : UserData::_IsRated());
    EXPECT_EQ(c.rating ? UserData::_ExpiredTime_RequestFacebookVisit()
                       : UserData::_ExpiredTime_RequestRate(),
              otherExpiry);
    // Must stop the test on a mismatch, because the first address is read below when a page is
    // expected.
    ASSERT_EQ(system.openedURLs().size(), c.opensPage ? 1u : 0u);
    if (c.opensPage) {
        EXPECT_EQ(system.openedURLs()[0],
                  c.rating ? "market://details?id=plimbo" : "https://facebook.example/plimbo");
    }
    // The promotion's own callback, not the GUI's.
    EXPECT_EQ(promoCloses, 1);
    EXPECT_EQ(guiCloses, 0);
    EXPECT_FALSE(PopUpController::_IsPopUpOpened());
}

void ClickYes(PopUp_Request* r) {
    r->_button_Yes->Click();
}
void ClickLater(PopUp_Request* r) {
    r->_button_Later->Click();
}
void ClickNo(PopUp_Request* r) {
    r->_button_No->Click();
}
// The parameter is unused because the back key acts on whichever pop-up is current; it is there to
// fit the signature of `RequestCase::close`. The panel must have finished opening, as a back key
// during the animation is dropped.
void BackKey(PopUp_Request*) {
    PopUpController::CloseCurrentPopUp_ByAndroidBackButton();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestClose,
    testing::Values(RequestCase{"RatingYes", true, ClickYes, true, true},
                    RequestCase{"RatingLater", true, ClickLater, false, false},
                    RequestCase{"RatingNo", true, ClickNo, true, false},
                    RequestCase{"RatingBackKey", true, BackKey, false, false},
                    RequestCase{"FacebookYes", false, ClickYes, true, true},
                    RequestCase{"FacebookLater", false, ClickLater, false, false},
                    RequestCase{"FacebookNo", false, ClickNo, true, false},
                    RequestCase{"FacebookBackKey", false, BackKey, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// A build without the store's address: the log and a notice say so, nothing opens, the request
// still ends.
TEST_F(PopUpTest, RequestWithoutAnAddressWarnsAndOpensNothing) {
    AppConfig::Set_Market_URL(std::nullopt);
    // Created before the click so that the warning is logged within its lifetime.
    LogCapture log;
    // The null callback also covers a request that ends with no promotion callback to run.
    PopUpController::Open_RequestRating(nullptr);
    StepToEnd();
    Request(controller, true)->_button_Yes->Click();
    StepToEnd();
    EXPECT_TRUE(system.openedURLs().empty());
    EXPECT_EQ(system.notices(), std::vector<std::string>{"This version has no page to open here"});
    // Yes retires the request even though no page could be opened.
    EXPECT_TRUE(UserData::_IsRated());
    // Guards the `back()` below against an empty log; that line also requires the warning to be
    // the last entry.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.entries().back().message, "PopUp_RequestRating: no address for the store page");
    EXPECT_FALSE(PopUpController::_IsPopUpOpened());
}

// The ads step aside for a request even when the request is refused, and the refused
// request's callback replaces the stored one.
TEST_F(PopUpTest, RefusedRequestStillStoresItsCallback) {
    // The open quit panel occupies the layer, which is what makes the request below refused.
    OpenFully(controller->_quit);
    int first = 0;
    PopUpController::Open_RequestFacebook([&first] { ++first; });
    EXPECT_EQ(PopUpController::_currentPopUp, controller->_quit);
    // The fixture's `SetUp` empties this slot and the quit panel was opened without a callback, so
    // a filled slot can only come from the refused request.
    EXPECT_TRUE(PopUpController::_callback_PromoPopUpClose);
}
}  // namespace
