// The general texts every game of this family shares: buttons, titles, pop-ups, and a few the
// game keeps for screens it does not have. One of the two initialisers fills every text once at
// start-up; afterwards the texts are only read, so labels may copy them when they are set up.
// Texts are UTF-8.
#pragma once

#include <string>
#include <utility>

// Every member is static, so callers write TextSet::_Play() with no object, and TextSet gets all
// of this by inheritance. Each text has three parts: a field in the private Texts, a getter and a
// setter. A new text needs all three, plus a line in both initialisers and an entry in
// AllTextKeys.
class TextSet_Common {
public:
    // Writes the Korean wording of every field in Texts through the setters below. Nothing is
    // cleared first; the table is complete, so no text is left over from an earlier language.
    static void Initialize_CommonText_Korean();
    // The English counterpart, which TextSet::Initialize also uses for every language other than
    // Korean. It must set the same fields as the Korean one.
    static void Initialize_CommonText_English();

    // The getters return a reference to the stored string, not a copy. A caller that keeps the
    // reference sees later changes; one that keeps a c_str() pointer or a string_view may be left
    // with a dangling one once a setter replaces the text. Until a text is set, its getter returns
    // an empty string. TextKey stores the address of these functions, so each must keep the same
    // shape: no arguments and a const std::string& result.
    static const std::string& _VisitFacebook() { return texts._VisitFacebook; }
    static const std::string& _Rating() { return texts._Rating; }
    static const std::string& _Share() { return texts._Share; }
    static const std::string& _OtherGames() { return texts._OtherGames; }
    static const std::string& _NewGameArrival() { return texts._NewGameArrival; }
    static const std::string& _Play() { return texts._Play; }
    static const std::string& _ShareMessage() { return texts._ShareMessage; }
    static const std::string& _Catalogue_Title() { return texts._Catalogue_Title; }
    static const std::string& _Catalogue_Popular() { return texts._Catalogue_Popular; }
    static const std::string& _Catalogue_Recent() { return texts._Catalogue_Recent; }
    // Getter and field can share a name because the field belongs to Texts and not to this class.
    static const std::string& _Catalogue_SlotState_Installed() {
        return texts._Catalogue_SlotState_Installed;
    }
    static const std::string& _Catalogue_SlotState_NotInstalled() {
        return texts._Catalogue_SlotState_NotInstalled;
    }
    static const std::string& _NewCatalogue() { return texts._NewCatalogue; }
    static const std::string& _Loading() { return texts._Loading; }
    // This text and _Score_Title end in a colon and a space in both tables, so a value can be
    // appended as it is.
    static const std::string& _Record_Title() { return texts._Record_Title; }
    static const std::string& _Score_Title() { return texts._Score_Title; }
    static const std::string& _HowToPlay_Title() { return texts._HowToPlay_Title; }
    static const std::string& _GameOver_Title() { return texts._GameOver_Title; }
    static const std::string& _FinalScore() { return texts._FinalScore; }
    static const std::string& _NewRecord() { return texts._NewRecord; }
    static const std::string& _ShareSnapShot() { return texts._ShareSnapShot; }
    static const std::string& _ShareScore() { return texts._ShareScore; }
    static const std::string& _PostingScore() { return texts._PostingScore; }
    static const std::string& _BackToTitle() { return texts._BackToTitle; }
    static const std::string& _ResetWarning() { return texts._ResetWarning; }
    static const std::string& _Resume() { return texts._Resume; }
    static const std::string& _Quit() { return texts._Quit; }
    static const std::string& _Yes() { return texts._Yes; }
    static const std::string& _No() { return texts._No; }
    static const std::string& _Close() { return texts._Close; }
    // The rating and Facebook pop-ups each have their own title, comment and three answers.
    // Changing the common _Yes or _No leaves these answers as they are.
    static const std::string& _RequestRating_Title() { return texts._RequestRating_Title; }
    static const std::string& _RequestRating_Comment() { return texts._RequestRating_Comment; }
    static const std::string& _RequestRating_Yes() { return texts._RequestRating_Yes; }
    static const std::string& _RequestRating_Later() { return texts._RequestRating_Later; }
    static const std::string& _RequestRating_No() { return texts._RequestRating_No; }
    static const std::string& _RequestFacebook_Title() { return texts._RequestFacebook_Title; }
    static const std::string& _RequestFacebook_Comment() { return texts._RequestFacebook_Comment; }
    static const std::string& _RequestFacebook_Yes() { return texts._RequestFacebook_Yes; }
    static const std::string& _RequestFacebook_Later() { return texts._RequestFacebook_Later; }
    static const std::string& _RequestFacebook_No() { return texts._RequestFacebook_No; }

    // The setters take the string by value and move it into place. A literal is turned into a
    // string once and then moved, with no second copy; a named string is copied at the call unless
    // the caller moves it, so the caller's own string stays intact. Nothing is checked, and an
    // empty value blanks the text. There is no lock, so set texts before another thread reads
    // them.
    static void Set_VisitFacebook(std::string value) { texts._VisitFacebook = std::move(value); }
    static void Set_Rating(std::string value) { texts._Rating = std::move(value); }
    static void Set_Share(std::string value) { texts._Share = std::move(value); }
    static void Set_OtherGames(std::string value) { texts._OtherGames = std::move(value); }
    static void Set_NewGameArrival(std::string value) { texts._NewGameArrival = std::move(value); }
    static void Set_Play(std::string value) { texts._Play = std::move(value); }
    static void Set_ShareMessage(std::string value) { texts._ShareMessage = std::move(value); }
    static void Set_Catalogue_Title(std::string value) {
        texts._Catalogue_Title = std::move(value);
    }
    static void Set_Catalogue_Popular(std::string value) {
        texts._Catalogue_Popular = std::move(value);
    }
    static void Set_Catalogue_Recent(std::string value) {
        texts._Catalogue_Recent = std::move(value);
    }
    // The value may hold line breaks, as the English caption does; it is stored unchanged.
    static void Set_Catalogue_SlotState_Installed(std::string value) {
        texts._Catalogue_SlotState_Installed = std::move(value);
    }
    static void Set_Catalogue_SlotState_NotInstalled(std::string value) {
        texts._Catalogue_SlotState_NotInstalled = std::move(value);
    }
    static void Set_NewCatalogue(std::string value) { texts._NewCatalogue = std::move(value); }
    static void Set_Loading(std::string value) { texts._Loading = std::move(value); }
    static void Set_Record_Title(std::string value) { texts._Record_Title = std::move(value); }
    static void Set_Score_Title(std::string value) { texts._Score_Title = std::move(value); }
    static void Set_HowToPlay_Title(std::string value) {
        texts._HowToPlay_Title = std::move(value);
    }
    static void Set_GameOver_Title(std::string value) { texts._GameOver_Title = std::move(value); }
    static void Set_FinalScore(std::string value) { texts._FinalScore = std::move(value); }
    static void Set_NewRecord(std::string value) { texts._NewRecord = std::move(value); }
    static void Set_ShareSnapShot(std::string value) { texts._ShareSnapShot = std::move(value); }
    static void Set_ShareScore(std::string value) { texts._ShareScore = std::move(value); }
    static void Set_PostingScore(std::string value) { texts._PostingScore = std::move(value); }
    static void Set_BackToTitle(std::string value) { texts._BackToTitle = std::move(value); }
    static void Set_ResetWarning(std::string value) { texts._ResetWarning = std::move(value); }
    static void Set_Resume(std::string value) { texts._Resume = std::move(value); }
    static void Set_Quit(std::string value) { texts._Quit = std::move(value); }
    static void Set_Yes(std::string value) { texts._Yes = std::move(value); }
    static void Set_No(std::string value) { texts._No = std::move(value); }
    static void Set_Close(std::string value) { texts._Close = std::move(value); }
    static void Set_RequestRating_Title(std::string value) {
        texts._RequestRating_Title = std::move(value);
    }
    static void Set_RequestRating_Comment(std::string value) {
        texts._RequestRating_Comment = std::move(value);
    }
    static void Set_RequestRating_Yes(std::string value) {
        texts._RequestRating_Yes = std::move(value);
    }
    static void Set_RequestRating_Later(std::string value) {
        texts._RequestRating_Later = std::move(value);
    }
    static void Set_RequestRating_No(std::string value) {
        texts._RequestRating_No = std::move(value);
    }
    static void Set_RequestFacebook_Title(std::string value) {
        texts._RequestFacebook_Title = std::move(value);
    }
    static void Set_RequestFacebook_Comment(std::string value) {
        texts._RequestFacebook_Comment = std::move(value);
    }
    static void Set_RequestFacebook_Yes(std::string value) {
        texts._RequestFacebook_Yes = std::move(value);
    }
    static void Set_RequestFacebook_Later(std::string value) {
        texts._RequestFacebook_Later = std::move(value);
    }
    static void Set_RequestFacebook_No(std::string value) {
        texts._RequestFacebook_No = std::move(value);
    }

private:
    // One struct holds all the common texts, so a single object can be handed to StartState::Keep.
    // A text kept outside it, such as TextSet's own fields, is not part of that call. The fields
    // stand in the same order as the getters, the setters and AllTextKeys, which makes a missing
    // one easy to spot.
    struct Texts {
        std::string _VisitFacebook;
        std::string _Rating;
        std::string _Share;
        std::string _OtherGames;
        std::string _NewGameArrival;
        std::string _Play;
        std::string _ShareMessage;
        std::string _Catalogue_Title;
        std::string _Catalogue_Popular;
        std::string _Catalogue_Recent;
        std::string _Catalogue_SlotState_Installed;
        std::string _Catalogue_SlotState_NotInstalled;
        std::string _NewCatalogue;
        std::string _Loading;
        std::string _Record_Title;
        std::string _Score_Title;
        std::string _HowToPlay_Title;
        std::string _GameOver_Title;
        std::string _FinalScore;
        std::string _NewRecord;
        std::string _ShareSnapShot;
        std::string _ShareScore;
        std::string _PostingScore;
        std::string _BackToTitle;
        std::string _ResetWarning;
        std::string _Resume;
        std::string _Quit;
        std::string _Yes;
        std::string _No;
        std::string _Close;
        std::string _RequestRating_Title;
        std::string _RequestRating_Comment;
        std::string _RequestRating_Yes;
        std::string _RequestRating_Later;
        std::string _RequestRating_No;
        std::string _RequestFacebook_Title;
        std::string _RequestFacebook_Comment;
        std::string _RequestFacebook_Yes;
        std::string _RequestFacebook_Later;
        std::string _RequestFacebook_No;
    };
    // The storage behind all the getters and setters. Being inline, it is one object for the whole
    // program however many files include this header; being private, it is changed from outside
    // through the setters.
    static inline Texts texts;
    // Defined in TextSet_Common.cpp, so this header need not include platform/startstate.h. The
    // work is done by its initialiser; no method here reads the value.
    static const bool _startStateRegistered;  // see platform/startstate.h
};
