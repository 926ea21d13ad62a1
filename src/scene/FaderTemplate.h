// The authored fader: its own interface root, outside the aspect fitter, holding a black
// sprite that the fader keeps as large as the screen, drawn above the play field and the whole
// interface.
#pragma once

class SceneChanger;

namespace FaderTemplate {
// Above every widget of the interface's screens (which stay below it).
inline constexpr int kBlackScreenDepth = 1000;
// Where the pop-up layer starts: it must cover the black screen, since some requests open
// while the screen is black.
inline constexpr int kPopUpLayerDepth = 2000;
}  // namespace FaderTemplate

// "SceneChanger": an interface root carrying the fader, with its child "BlackScreen" (shown,
// opaque, so nothing shows before the first fade-in).
SceneChanger* BuildSceneChanger();
