// Every text key of the game's text set, read the same way whether it is a common getter or
// one of the game's own fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/TextSet.h"

// Reads one text, whether it is a common getter or one of the game's own fields.
struct TextKey {
    // A view, not a copy: the characters must outlive the key. TEXT_KEY passes a string literal,
    // which lasts for the whole run.
    std::string_view name;
    // Each constructor sets one of these two pointers and leaves the other null, and Read tells
    // the kinds apart by testing `getter`.
    const std::string& (*getter)() = nullptr;
    const std::string* field = nullptr;

    // The type of the pointer picks the constructor: the address of a static getter lands here,
    // the address of a static string in the one below. The table therefore need not say which kind
    // a text is.
    TextKey(std::string_view n, const std::string& (*g)()) : name(n), getter(g) {}
    TextKey(std::string_view n, const std::string* f) : name(n), field(f) {}
    // Fetches the text anew on each call, so a key held in the table follows a field that is
    // changed later. A key must be built from a non-null pointer, as `field` is dereferenced
    // without a test.
    const std::string& Read() const { return getter ? getter() : *field; }
};

// Uses one name twice: TEXT_KEY(_Play) becomes TextKey("_Play", &TextSet::_Play). Key and text
// cannot drift apart, and a name TextSet lacks does not compile.
#define TEXT_KEY(name) TextKey(#name, &TextSet::name)

// Every key, in declaration order.
inline const std::vector<TextKey>& AllTextKeys() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls. Nothing ties the list to TextSet, so a text added there is missing here until
    // it gets its own line.
    static const std::vector<TextKey> keys = {
        TEXT_KEY(_VisitFacebook),
        TEXT_KEY(_Rating),
        TEXT_KEY(_Share),
        TEXT_KEY(_OtherGames),
        TEXT_KEY(_NewGameArrival),
        TEXT_KEY(_Play),
        TEXT_KEY(_ShareMessage),
        TEXT_KEY(_Catalogue_Title),
        TEXT_KEY(_Catalogue_Popular),
        TEXT_KEY(_Catalogue_Recent),
        TEXT_KEY(_Catalogue_SlotState_Installed),
        TEXT_KEY(_Catalogue_SlotState_NotInstalled),
        TEXT_KEY(_NewCatalogue),
        TEXT_KEY(_Loading),
        TEXT_KEY(_Record_Title),
        TEXT_KEY(_Score_Title),
        TEXT_KEY(_HowToPlay_Title),
        TEXT_KEY(_GameOver_Title),
        TEXT_KEY(_FinalScore),
        TEXT_KEY(_NewRecord),
        TEXT_KEY(_ShareSnapShot),
        TEXT_KEY(_ShareScore),
        TEXT_KEY(_PostingScore),
        TEXT_KEY(_BackToTitle),
        TEXT_KEY(_ResetWarning),
        TEXT_KEY(_Resume),
        TEXT_KEY(_Quit),
        TEXT_KEY(_Yes),
        TEXT_KEY(_No),
        TEXT_KEY(_Close),
        TEXT_KEY(_RequestRating_Title),
        TEXT_KEY(_RequestRating_Comment),
        TEXT_KEY(_RequestRating_Yes),
        TEXT_KEY(_RequestRating_Later),
        TEXT_KEY(_RequestRating_No),
        TEXT_KEY(_RequestFacebook_Title),
        TEXT_KEY(_RequestFacebook_Comment),
        TEXT_KEY(_RequestFacebook_Yes),
        TEXT_KEY(_RequestFacebook_Later),
        TEXT_KEY(_RequestFacebook_No),
        TEXT_KEY(_ShareScore_Message_Front),
        TEXT_KEY(_ShareScore_Message_Rear),
        TEXT_KEY(_HowToPlay_Phase_1_1),
        TEXT_KEY(_HowToPlay_Phase_2_1),
        TEXT_KEY(_HowToPlay_Phase_3_1),
        TEXT_KEY(_HowToPlay_Phase_3_2),
        TEXT_KEY(_HowToPlay_Phase_4_1),
        TEXT_KEY(_HowToPlay_Phase_4_2),
        TEXT_KEY(_HowToPlay_Phase_5_1),
        TEXT_KEY(_HowToPlay_Phase_6_1),
        TEXT_KEY(_HowToPlay_Phase_7_1),
        TEXT_KEY(_Settings_Title),
        TEXT_KEY(_Settings_Sound),
        TEXT_KEY(_Settings_Colors),
        TEXT_KEY(_Settings_Motion),
        TEXT_KEY(_Settings_Vibration),
        TEXT_KEY(_Settings_On),
        TEXT_KEY(_Settings_Off),
        TEXT_KEY(_Settings_Colors_Standard),
        TEXT_KEY(_Settings_Colors_Safe),
    };
    return keys;
}

#undef TEXT_KEY
