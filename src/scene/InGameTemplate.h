// The authored in-game controller: its object with the camera rig, the stage and the play
// manager under it, each wired to the controller as an editor would.
#pragma once

#include "engine/scene.h"

class InGame_Imp;
class PlayManager;

// "InGame" with its controller; children "Cameras", "Stage" and "PlayManager". The play
// manager's spawn warnings go to the controller's stage.
InGame_Imp* BuildInGame(Transform* parent = nullptr);

// "PlayManager", the parent of every chain.
PlayManager* BuildPlayManager(Transform* parent);
