// This game's own texts on top of the common ones: the score-share sentence, the how-to-play
// guides and the settings pop-up. The language is chosen once, at start-up: Korean for a Korean
// device, English for every other language.
#pragma once

#include <string>

#include "platform/system.h"
#include "ui/TextSet_Common.h"

class TextSet : public TextSet_Common {
public:
    // Fills the common texts, then this game's, in the language's table.
    static void Initialize(SystemLanguage language);
    static void Initialize_Text_Korean();
    static void Initialize_Text_English();

    static inline std::string _ShareScore_Message_Front;
    static inline std::string _ShareScore_Message_Rear;
    static inline std::string _HowToPlay_Phase_1_1;
    static inline std::string _HowToPlay_Phase_2_1;
    static inline std::string _HowToPlay_Phase_3_1;
    // A guide slot no page uses: no initialiser sets it, so it stays empty.
    static inline std::string _HowToPlay_Phase_3_2;
    static inline std::string _HowToPlay_Phase_4_1;
    static inline std::string _HowToPlay_Phase_4_2;
    static inline std::string _HowToPlay_Phase_5_1;
    static inline std::string _HowToPlay_Phase_6_1;
    static inline std::string _HowToPlay_Phase_7_1;
    // The settings pop-up: its title, the names of its rows and their values.
    static inline std::string _Settings_Title;
    static inline std::string _Settings_Sound;
    static inline std::string _Settings_Colors;
    static inline std::string _Settings_Motion;
    static inline std::string _Settings_Vibration;
    static inline std::string _Settings_On;
    static inline std::string _Settings_Off;
    static inline std::string _Settings_Colors_Standard;
    static inline std::string _Settings_Colors_Safe;
};
