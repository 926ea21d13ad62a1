#include "scene/MainScene.h"

#include "app/Main.h"
#include "game/BallMergeDirector.h"
#include "platform/scene.h"
#include "scene/CameraRig.h"
#include "scene/ResourceHolders.h"
#include "scene/StageTemplate.h"

GameObject* BuildMainScene() {
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    BuildResourceHolders(nullptr);
    BuildCameraRig();
    BuildStage();
    GameObject::Create("BallMergeDirector")->AddComponent<BallMergeDirector>();
    return root;
}
