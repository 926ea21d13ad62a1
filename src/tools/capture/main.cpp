// plimbo-capture: the capture scene in the desktop window, for promotional pictures and video
// of the play field without playing. Five chains and the four spawn-warning bands are laid out
// in the game's colors; the keyboard moves and tunes them.
//
//   Space          the player chain moves up
//   Up, Down       the pick-up chains move up and down
//   Left, Right    the enemy chains move left and right
//   U, J           the bands' width factor +0.1, -0.1
//   I, K           the bands' alpha +0.05, -0.05
//   P              saves the current frame as a PNG at the window's resolution into
//                  $XDG_PICTURES_DIR, else ~/Pictures if it exists, else the current
//                  directory; the log names the file
//   F11, Alt+Enter full screen
//
// A chain keeps moving in its last direction for as long as the program runs; pressing its
// key again restarts it from where it is. Closing the window quits.
#include "capture/CaptureScene.h"
#include "engine/host.h"
#include "engine/scene.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/fonts/FontconfigFinder.h"
#include "platform/system.h"
#include "tools/capture/CaptureHost.h"
#include "tools/capture/PicturesDirectory.h"

int main(int /*argc*/, char* /*argv*/[]) {
    SdlSystem system;
    System::Install(&system);
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    SdlHost window;
    if (!window.Open()) {
        Fonts::Install(nullptr);
        System::Install(nullptr);
        return 1;
    }
    window.Attach(&system, nullptr);  // the scene makes no sound
    CaptureHost host(window, PicturesDirectory());

    BuildCaptureScene();
    HostLoop loop(host);
    loop.Start();
    loop.Run();

    Scene::Clear();
    System::Install(nullptr);
    window.Close();
    Fonts::Install(nullptr);
    return 0;
}
