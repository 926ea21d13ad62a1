// Measures interface text with the real fonts, for layout code that reads a label's width
// before anything is drawn (SDL_ttf, no renderer needed).
#pragma once

// Makes UILabel measure through SDL_ttf from now on; safe to call more than once.
void InstallUITextMeasure();
