#pragma once
// SdlBackend: draws through SDL's 2D renderer (SDL_RenderGeometry). Made either for a
// window (hardware renderer when there is one, SDL's software renderer otherwise) or
// off-screen: SDL's software renderer drawing into a surface in memory, which needs no
// display at all.
//
// Effects: normal and vertex-colour blend draw with alpha blending, additive and multiply
// with SDL's blend modes; grey-scale and single-colour draw from copies of the texture made
// on the CPU (grey-scale at 32 steps of the amount), kept until the texture changes.
// Render textures are SDL target textures.
//
// Off-screen, quads with normal, vertex-colour or additive drawing are filled straight into
// the surface: axis-aligned textured ones of one colour (sprites, particles, text) with
// nearest sampling, as SDL's software renderer samples, and untextured ones in any
// orientation (line pieces) in their average colour. Everything else goes through SDL, whose
// software rasteriser costs a triangle's whole bounding box and a setup each.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture;

class SdlBackend final : public RenderBackend {
public:
    // nullptr (with the reason in error) when SDL cannot make the renderer
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string* error = nullptr);
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, std::string* error = nullptr);
    ~SdlBackend() override;

    int width() const override;
    int height() const override;
    void BeginFrame() override;
    void BeginPass(const PassInfo& pass) override;
    void Draw(const DrawList& list) override;
    void EndFrame() override;
    bool ReadScreen(Texture2D& out) override;
    bool ReadTarget(const RenderTexture& target, Texture2D& out) override;
    void ReleaseTexture(int textureId) override;

    // A window's frame is gone once shown; with keep set, each frame is copied before that,
    // so ReadScreen has it. Off-screen frames are always kept.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    bool offscreen() const { return surface_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Matches the off-screen surface to a new size (a window's renderer follows its window).
    void ResizeOffscreen(int width, int height);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };
    struct Variant {
        int textureId;
        int kind;  // 0 source, 1 single colour, 2..33 grey-scale steps
        bool operator==(const Variant& o) const { return textureId == o.textureId && kind == o.kind; }
    };
    struct VariantHash {
        std::size_t operator()(const Variant& v) const {
            return std::hash<long long>()((static_cast<long long>(v.textureId) << 8) ^ v.kind);
        }
    };

    SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* TextureFor(const DrawState& state);
    SDL_Texture* Upload(const Texture& texture, int kind);
    bool ReadCurrentTarget(int width, int height, Texture2D& out);
    // off-screen fast path: true when the quad at vertices[first] was filled directly
    bool FillQuad(const DrawVertex* quad, const DrawState& state);
    bool FillPolygon(const DrawVertex* quad, bool additive);
    // off-screen: an upright quad of one tint showing a texture the fill cannot read (a render
    // texture), copied by SDL's blitter instead of its triangles, which overflow on quads as
    // large as a full-HD frame; true when it was drawn
    bool CopyQuad(const DrawVertex* quad, SDL_Texture* texture);
    bool IsQuadAt(const DrawList& list, int index) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen only
    bool directTarget_ = false;       // the pass draws into the surface (not a texture)
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::unordered_map<Variant, CachedTexture, VariantHash> textures_;
    std::vector<Color32> scratch_;
    std::vector<int> scratchColumns_;
    std::vector<Color32> keptFrame_;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool keepFrames_ = false;
    bool hasFrame_ = false;
};

}  // namespace engine
