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
#include "ui/GUIController_Imp.h"

GameObject* BuildMainScene() {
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
