// Draws the world through its cameras with SDL_Renderer, for the desktop window and for
// headless screenshots alike.
//
//     SDL_Renderer* sdl = CreatePreferredRenderer(window, true);
//     SceneRenderer scene(sdl);
//     ...each frame:
//     scene.Build(FitLogicalScreen(outputWidth, outputHeight));
//     if (!scene.SameAsDrawn()) { scene.SubmitWindow(); SDL_RenderPresent(sdl); }
//
// Everything in the world comes from one atlas, trails aside (one white texel of their own),
// and goes out in depth order as one SDL_RenderGeometry call per run of the same texture: a few
// per camera, plus one per non-numeric text line. The whole picture is gathered before anything is
// drawn, so a frame that would draw exactly the last picture again can be left out. A steady scene
// draws without allocating.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render.h"
#include "platform/sdl/render/Atlas.h"
#include "platform/sdl/render/DrawList.h"
#include "platform/sdl/render/FlatTexture.h"
#include "platform/sdl/render/FontCache.h"
#include "platform/sdl/render/GeometryBatch.h"
#include "platform/sdl/render/ScreenCovers.h"
#include "platform/sdl/render/TextCache.h"
#include "platform/sdl/render/TrailSections.h"
#include "platform/sdl/render/UIDrawList.h"

// What the last Draw did.
struct RenderStats {
    int passes = 0;
    int items = 0;
    int geometryCalls = 0;
    int vertices = 0;
};

// A renderer for the window: SDL's "opengl" driver with batching on, unless the user's
// SDL_RENDER_DRIVER says otherwise, falling back to any other driver and finally to software.
// nullptr (logged) when none works. Logs the driver it got.
SDL_Renderer* CreatePreferredRenderer(SDL_Window* window, bool vsync);

// The largest rectangle of the logical screen's shape (System::screenWidth() x
// screenHeight()) centred in an output of the given size: where Draw's picture goes.
SDL_Rect FitLogicalScreen(int outputWidth, int outputHeight);

class SceneRenderer {
public:
    // Builds the atlas on `renderer`, which must outlive this object.
    explicit SceneRenderer(SDL_Renderer* renderer);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Gathers every camera's picture for `viewport` (output pixels), where the caller has put
    // the logical screen, without drawing anything yet.
    void Build(const SDL_Rect& viewport);
    // The picture built is the one last submitted, and no texture it draws from has changed
    // since: submitting it again would draw the same pixels.
    bool SameAsDrawn() const;
    // Draws the picture built into its viewport; nothing outside it is touched, and the clip
    // rectangle is restored.
    void Submit();
    // Draws the picture built and paints the rest of the output (the letterbox bars): one clear
    // of the whole output in the picture's background, then, with `blackBars`, the bars black.
    void SubmitWindow(bool blackBars = true);
    // Build, then Submit.
    void Draw(const SDL_Rect& viewport);

    const RenderStats& lastFrame() const { return _stats; }
    // Length of a basis vector (column 0: x, 1: y) of a world matrix in the x, y plane.
    static float AxisLength(const Matrix4x4& m, int column);
    const DrawList& drawList() const { return _list; }
    const Atlas& atlas() const { return _atlas; }

private:
    // World to output pixels for one pass.
    struct Projection {
        float ax = 1.0f, bx = 0.0f, ay = 1.0f, by = 0.0f;
        float pixelsPerUnit = 1.0f;
        float gray = 0.0f;
        ColorFold fold;  // the screen covers over the world
        SDL_FPoint Apply(const Matrix4x4& m, float x, float y) const;
    };
    struct TtfSession {
        TtfSession();
        ~TtfSession();
    };

    // A vertex color: the color blended toward gray, then through the covers, as bytes.
    static SDL_Color ToSdl(Color c, float gray, const ColorFold& fold);
    void RunPass(const DrawPass& pass, const SDL_Rect& viewport, const ColorFold& fold);
    void SubmitInto(bool skipFirstFill);
    uint64_t textureRevision() const;
    void DrawShape(const DrawItem& item, const Projection& p);
    void DrawRing(const DrawItem& item, const Projection& p, SDL_Color color);
    void DrawTrail(const DrawItem& item, const Projection& p);
    void AddTrailTaper(const DrawItem& item, const Projection& p, int first);
    void DrawText(const DrawItem& item, const Projection& p);
    void DrawDigits(const DrawItem& item, const TextMesh& mesh, float linePixels,
                    const Projection& p);
    void DrawLine(const DrawItem& item, const TextMesh& mesh, float linePixels,
                  const Projection& p);
    bool DigitsReady(const TextMesh& mesh);
    // The interface over the world, through the UI camera (SceneRenderer_UI.cpp).
    void DrawInterface(const SDL_Rect& viewport);
    // Interface units from the centre to the viewport's side and top.
    float InterfaceHalfWidth(const SDL_Rect& viewport) const;
    // A textured quad over local rectangle [x0, x1] x [y0, y1].
    void Quad(const Matrix4x4& m, const Projection& p, float x0, float y0, float x1, float y1,
              const Atlas::Region& uv, SDL_Color color);

    TtfSession _ttf;  // first in, last out: fonts close before SDL_ttf quits
    SDL_Renderer* _renderer;
    FontCache _fonts;
    Atlas _atlas;
    FlatTexture _flat;
    TextCache _text;
    GeometryBatch _batch;
    DrawList _list;
    UIDrawList _ui;
    ScreenCovers _covers;
    RenderStats _stats;
    float _outputScale = 1.0f;
    bool _viewportIsTarget = false;
    SDL_Rect _viewport{0, 0, 0, 0};
    bool _built = false;          // Build made a picture that Submit may draw
    uint64_t _drawnRevision = 0;  // textureRevision() when the last picture was submitted
    SDL_Rect _drawnViewport{0, 0, 0, 0};
    std::vector<std::pair<const Font*, FontStyle>> _digitFailures;
    std::vector<TrailSection> _trailSections;  // the trail being drawn; kept between frames
    std::vector<int> _trailKept;
};
