#include "platform/font.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/sdl/render/UITextMeasure.h"
#include "tools/sim/SimRendering.h"

void InstallSimFonts() {
    static FontconfigFinder fonts;  // one finder for the program, as in the window
    Fonts::Install(&fonts);
    InstallUITextMeasure();  // the same label widths as in the window
}

bool InstallSimScreenshots(HeadlessHost& host) {
    host.SetScreenshotRenderer(RenderSceneToPng);
    return true;
}
