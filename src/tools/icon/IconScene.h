// The scene the application icon is drawn from: the game's own camera background and two
// real player balls, a "2" flying into a "3" that swells as a merge target does. The scene is
// built once; each render draws it with the headless software renderer at the asked size.
#pragma once

#include "platform/headless/HeadlessSystem.h"
#include "tools/icon/IconImage.h"

class Ball;
class BallOwner;
class Camera;

class IconScene {
public:
    IconScene();
    ~IconScene();
    IconScene(const IconScene&) = delete;
    IconScene& operator=(const IconScene&) = delete;

    // The finished icon, size x size: the scene drawn kSupersampling times larger, shrunk,
    // and framed. An empty picture (logged) on failure.
    IconImage DrawIcon(int size);
    // The icon for launchers that cut their own shape out of it: no frame, the background to
    // every edge, the balls inside the central circle every shape keeps.
    IconImage DrawMaskableIcon(int size);
    // The scene drawn size x size pixels, opaque; an empty picture (logged) on failure.
    IconImage Render(int size);

    // Drawn larger, then shrunk: the edges of discs and digits come out smooth at every size.
    static constexpr int kSupersampling = 4;

    // World units across the square picture, and the balls of the picture.
    static constexpr float kViewWidth = 7.0f;
    // The diameter of that circle, as a share of the side.
    static constexpr float kMaskableSafeZone = 0.8f;
    Ball* merging() const { return _merging; }
    Ball* target() const { return _target; }

private:
    void BuildCamera();
    Ball* MakeBall(int power, float x, float y);

    HeadlessSystem _system;
    Camera* _camera = nullptr;
    BallOwner* _owner = nullptr;
    Ball* _merging = nullptr;
    Ball* _target = nullptr;
};
