/*
 * Assembles the running program: it first fills static callback slots, then builds the object
 * trees and stores the fader, interface and game in Main's fields. Only the "Main" object is
 * returned; the others are created without a parent, so they are not its children.
 */
#include "scene/MainScene.h"

#include "app/Main.h"
#include "engine/scene.h"
#include "game/BallMergeDirector.h"
#include "game/InGame_Imp.h"
#include "persistence/UserData.h"
#include "platform/system.h"
#include "scene/FaderTemplate.h"
#include "scene/GUITemplate.h"
#include "scene/InGameTemplate.h"
#include "scene/ResourceHolders.h"
#include "services/WebViewController.h"
#include "ui/AppShell.h"
#include "ui/GUIController_Imp.h"
#include "ui/NoticeText.h"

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

// A save that cannot be written is told to the player once, in the device's language.
void WireSaveFailureNotice() {
    // Captures nothing and asks for the language when a save fails, not when the scene is built.
    UserData::_callback_SaveFailed = [] {
        System::ShowNotice(NoticeText::SaveFailed(System::systemLanguage()));
    };
}
}  // namespace

GameObject* BuildMainScene() {
    // Both wirings run before any object exists, so nothing built below can meet an unset
    // callback.
    WireAppShell();
    WireSaveFailureNotice();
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
