// The scene objects that hold the game's shared resources: fonts, curves, materials, the two
// object pools and the sound player. Each holder's static Initialize finds its object later.
#pragma once

class Transform;

void BuildResourceHolders(Transform* parent);
