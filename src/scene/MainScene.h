// The authored scene: what an editor would hold, built by code in one place.
#pragma once

class GameObject;

// Builds the game's scene (the root object and everything wired to it) and returns the root.
GameObject* BuildMainScene();
