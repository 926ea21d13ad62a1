// A title keeps the face its design gives it: the interface hands every label the language's
// font in the normal style when it starts, and a title then takes back the bold style, so the
// logo and every screen's and pop-up's title read at one weight. The logo is a name: it keeps
// the Latin font in every language.
#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

class TitleFace : public Behaviour {
public:
    enum class Face { Chosen, Latin };

    // Runs after Main's start-up, which chose the font and set every label's.
    void Start() override;

    UILabel* _label = nullptr;
    Face _face = Face::Chosen;
};
