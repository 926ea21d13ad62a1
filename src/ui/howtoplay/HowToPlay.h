// The seven-page tutorial: a title over the paged pop-up, each page filled by its initialiser.
#pragma once

#include "engine/ui.h"
#include "ui/howtoplay/PhasePopUp.h"

// Pointers need only these names; HowToPlay.cpp includes the full headers because it calls
// Initialize on each.
class HowToPlay_Initializer_01;
class HowToPlay_Initializer_02;
class HowToPlay_Initializer_03;
class HowToPlay_Initializer_04;
class HowToPlay_Initializer_05;
class HowToPlay_Initializer_06;
class HowToPlay_Initializer_07;

class HowToPlay : public PhasePopUp {
public:
    UILabel* _label_Title = nullptr;
    HowToPlay_Initializer_01* _initialier_01 = nullptr;
    HowToPlay_Initializer_02* _initialier_02 = nullptr;
    HowToPlay_Initializer_03* _initialier_03 = nullptr;
    HowToPlay_Initializer_04* _initialier_04 = nullptr;
    HowToPlay_Initializer_05* _initialier_05 = nullptr;
    HowToPlay_Initializer_06* _initialier_06 = nullptr;
    HowToPlay_Initializer_07* _initialier_07 = nullptr;

    // Paints the pages again first when the chain colors changed since they were painted.
    void Refresh() override;

protected:
    // Fills the title and all seven pages in one go, so no page waits for its turn to be shown.
    void Initialize_PhasePopUp() override;
    // With the pages filled in advance, this class adds nothing when a phase starts or ends.
    void StartPhase() override {}
    void EndPhase() override {}

private:
    int _colorGeneration = 0;
};
