// The yardstick of the frame benchmark: the stress scene's picture as the smallest batched
// SDL_Renderer program would draw it. Its geometry (the same quads, strips and glyphs, from
// the same atlas) is built once; each frame is a clear and a bare loop of SDL_RenderGeometry
// calls, one per shape, or the whole picture in a single call. Whatever the real renderer
// costs beyond these is its own overhead.
#pragma once

#include <SDL.h>

#include <vector>

#include "StressScene.h"
#include "platform/sdl/render/Atlas.h"
#include "platform/sdl/render/FontCache.h"

class BaselineScene {
public:
    BaselineScene(SDL_Renderer* renderer, const StressScene& scene, unsigned seed);
    BaselineScene(const BaselineScene&) = delete;
    BaselineScene& operator=(const BaselineScene&) = delete;

    bool ok() const { return _ok; }
    // One SDL_RenderGeometry call per shape.
    void DrawFrame();
    // The same geometry in one call.
    void DrawFrameInOneCall();
    int shapes() const { return static_cast<int>(_shapes.size()); }

private:
    struct Shape {
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct TtfSession {
        TtfSession() { TTF_Init(); }
        ~TtfSession() { TTF_Quit(); }
    };

    void BeginShape();
    void EndShape();
    void Quad(float x0, float y0, float x1, float y1, const Atlas::Region& uv, SDL_Color color);
    void Trail(const StressBall& ball);
    static float LabelLinePixels(const StressBall& ball);
    void Label(const StressBall& ball);
    void TextLine(const char* text, Font* font, float y);
    static SDL_FPoint Screen(float x, float y);

    TtfSession _ttf;
    SDL_Renderer* _renderer;
    FontCache _fonts;
    Atlas _atlas;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Shape> _shapes;
    std::vector<int> _allIndices;  // every shape's indices, offset to the shared vertices
    bool _ok = false;
};
