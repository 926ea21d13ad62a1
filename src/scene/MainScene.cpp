#include "scene/MainScene.h"

#include "app/Main.h"
#include "game/BallMergeDirector.h"
#include "game/InGame_Imp.h"
#include "platform/scene.h"
#include "scene/FaderTemplate.h"
#include "scene/GUITemplate.h"
#include "scene/InGameTemplate.h"
#include "scene/ResourceHolders.h"
#include "services/WebViewController.h"
#include "ui/AppShell.h"
#include "ui/GUIController_Imp.h"

namespace {
// The interface's calls up into the application shell.
void WireAppShell() {
    AppShell::StartGame = Main::StartGame;
    AppShell::Pause = Main::Pause;
    AppShell::UnPause = Main::UnPause;
    AppShell::BackToTitle = Main::BackToTitle;
    AppShell::Restart = Main::Restart;
    AppShell::BackToHome = Main::BackToHome;
    AppShell::LogIn_and_PostHighScore = Main::LogIn_and_PostHighScore;
}
}  // namespace

GameObject* BuildMainScene() {
    WireAppShell();
    GameObject* root = GameObject::Create("Main");
    Main* main = root->AddComponent<Main>();
    BuildResourceHolders(nullptr);
    main->_sceneChanger = BuildSceneChanger();
    main->_gui = BuildGUI();
    main->_game = BuildInGame();
    GameObject::Create("BallMergeDirector")->AddComponent<BallMergeDirector>();
    GameObject::Create("WebViewController")->AddComponent<WebViewController>();
    return root;
}
