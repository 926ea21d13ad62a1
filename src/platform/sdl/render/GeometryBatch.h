// A whole picture as SDL_RenderGeometry will draw it: runs of vertices and indices, one texture
// each, and the fills of the viewport between them. Nothing reaches the renderer until Submit,
// and the picture last submitted is kept, so the next one can be compared with it exactly: a
// frame whose runs, vertices, colors and fills are all the same draws the same pixels. The
// buffers are kept between frames. On SDL's software renderer the triangles are fitted to what
// its rasteriser can draw at submission.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/render/SoftwareTriangles.h"

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer);

    // Starts a new picture; the one last submitted stays for SameAsSubmitted.
    void Begin();
    // Makes `texture` the current one; a run of another texture ends here.
    void Use(SDL_Texture* texture) {
        if (texture != _texture) {
            Flush();
            _texture = texture;
        }
    }
    // Index of the next vertex added, counted from the start of the current run.
    int next() const { return static_cast<int>(_picture.vertices.size()) - _runVertex; }
    void Vertex(const SDL_Vertex& v) { _picture.vertices.push_back(v); }
    // Indices of the current run.
    void Triangle(int a, int b, int c) {
        _picture.indices.push_back(a);
        _picture.indices.push_back(b);
        _picture.indices.push_back(c);
    }
    // The quad of the last four vertices, given around its edge.
    void QuadOfLastFour() {
        const int a = next() - 4;
        Triangle(a, a + 1, a + 2);
        Triangle(a, a + 2, a + 3);
    }
    // Ends the current run: what follows draws over it.
    void Flush();
    // Fills the viewport with an opaque color over everything before it.
    void Fill(SDL_Color color);
    // Where the fills take their color from: an opaque white texel of the texture the picture
    // is drawn from. A fill is then a quad of the same kind as the rest of the picture, not an
    // SDL fill, which on a GL driver without a GPU is one more shader to make for the first
    // frame. Without it, and on the software renderer, fills are SDL fills.
    void SetFillTexel(SDL_Texture* texture, SDL_FPoint uv) {
        _fillTexture = texture;
        _fillTexel = uv;
    }
    // Covers `rect` with an opaque color at once, outside the picture.
    void FillRect(const SDL_Rect& rect, SDL_Color color);

    // The picture gathered since Begin equals the one last submitted, command for command.
    bool SameAsSubmitted() const;
    // The color of the picture's first command when it is a fill: the picture's background.
    bool StartsWithFill(SDL_Color* color) const;
    // Draws the picture into `viewport`: its fills cover the viewport (the whole target when
    // `viewportIsTarget`, which is cheaper), `skipFirstFill` leaves out a first fill the caller
    // has already made. The picture is then the one last submitted.
    void Submit(const SDL_Rect& viewport, bool viewportIsTarget, bool skipFirstFill);

    int calls() const { return _calls; }
    int vertices() const { return _submitted; }

private:
    struct Command {
        bool fill = false;
        SDL_Color color{};  // a fill's
        SDL_Texture* texture = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        bool operator==(const Command& other) const;
    };
    struct Picture {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Clear();
        bool operator==(const Picture& other) const;
    };
    void DrawRun(const Command& run);

    SDL_Renderer* _renderer;
    bool _software = false;
    SoftwareTriangles _softwareFit;
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _fillTexture = nullptr;
    SDL_FPoint _fillTexel{0.0f, 0.0f};
    int _runVertex = 0;
    int _runIndex = 0;
    Picture _picture;
    Picture _submittedPicture;
    bool _anySubmitted = false;
    std::vector<SDL_Vertex> _fitVertices;  // software renderer only
    std::vector<int> _fitIndices;
    int _calls = 0;
    int _submitted = 0;
};
