// The game on the desktop: the SDL backends installed behind the seam, the authored scene,
// and the host loop until the window closes.
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/scene.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/system.h"
#include "scene/MainScene.h"

int main(int /*argc*/, char* /*argv*/[]) {
    SdlSystem system;
    System::Install(&system);
    SdlHost host;
    if (!host.Open()) {
        return 1;
    }
    SdlAudio audio;
    audio.Open();  // without a sound device the game runs muted
    Audio::Install(&audio);
    host.Attach(&system, &audio);

    BuildMainScene();
    HostLoop loop(host);
    loop.Start();
    loop.Run();

    // Objects go first: their sources still reach the audio and their saves the system.
    Scene::Clear();
    Audio::Install(nullptr);
    audio.Close();
    System::Install(nullptr);
    host.Close();
    return 0;
}
