/*
 * Builds the in-game objects top down: BuildInGame makes the controller first, hangs the camera
 * rig, stage and play manager under its transform and keeps a pointer to each. The play manager
 * must exist before its effect callback can be set, so that wiring comes last.
 */
#include "scene/InGameTemplate.h"

#include "game/CameraController_Imp.h"
#include "game/InGame_Imp.h"
#include "game/PlayManager.h"
#include "scene/CameraRig.h"
#include "scene/StageTemplate.h"

PlayManager* BuildPlayManager(Transform* parent) {
    GameObject* object = GameObject::Create("PlayManager", parent);
    PlayManager* manager = object->AddComponent<PlayManager>();
    manager->_transform = &object->transform();
    return manager;
}

InGame_Imp* BuildInGame(Transform* parent) {
    GameObject* object = GameObject::Create("InGame", parent);
    InGame_Imp* game = object->AddComponent<InGame_Imp>();
    game->_cameras = BuildCameraRig(&object->transform());
    game->_stage = BuildStage(&object->transform());
    game->_playManager = BuildPlayManager(&object->transform());
    game->_playManager->_callback_CreateEffect = &InGame_Imp::CreateEffect;
    return game;
}
