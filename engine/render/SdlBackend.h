#pragma once
// SdlBackend: draws through SDL's 2D renderer (SDL_RenderGeometry). Made either for a
// window (hardware renderer when there is one, SDL's software renderer otherwise) or
// off-screen: SDL's software renderer drawing into a surface in memory, which needs no
// display at all.
//
// Effects: normal and vertex-colour blend draw with alpha blending, additive and multiply
// with SDL's blend modes; grey-scale and single-colour draw from copies of the texture made
// on the CPU (grey-scale at 32 steps of the amount), kept until the texture changes.
// Render textures are SDL target textures. A hardware renderer keeps its own copy of each
// texture: once one is uploaded, the texture's decoded pixels are dropped when its PNG holds
// them (see Texture2D).
//
// In software (off-screen, or a window without a hardware renderer, which draws into a frame
// of ours shown at the end of each frame) everything drawn into the frame from a texture in
// memory, or untextured, is filled straight into the frame by SoftwareRaster, as SDL's
// software renderer would draw it but without its limits: SDL's triangle rasteriser
// overflows on triangles as large as a full-HD frame and reads outside the texture then,
// and costs a setup and a whole bounding box a triangle. What still goes to SDL (render
// textures as pictures, passes into render textures, hardware renderers) gets only the
// vertices it draws, in software split into triangles below that overflow; upright quads
// showing a render texture are copied by SDL's blitter.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRaster.h"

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
    // a hardware renderer when the window has one, else software into a frame of ours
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
    bool offscreen() const { return surface_ != nullptr && window_ == nullptr; }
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

    SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    static std::unique_ptr<SdlBackend> CreateSoftware(int width, int height, SDL_Window* window, std::string* error);
    SDL_Texture* TextureFor(const DrawState& state);
    SDL_Texture* Upload(const Texture& texture, int kind);
    bool ReadCurrentTarget(int width, int height, Texture2D& out);
    // the texels the fill reads for the state (none untextured); false for a render texture
    bool PixelsFor(const DrawState& state, RasterTexture& out);
    // fills indices [first, end) of the list straight into the frame
    void FillRun(const DrawList& list, int first, int end, const RasterTexture& texture, RasterBlend blend);
    // gives SDL the triangles of indices [first, end), split where its software rasteriser
    // would overflow
    void DrawWithSdl(const DrawList& list, int first, int end, SDL_Texture* texture);
    void AddSplit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float texels, int depth);
    // upright quads of one tint showing a render texture, copied by SDL's blitter; true when drawn
    bool CopyQuad(const DrawVertex* quad, SDL_Texture* texture);
    bool IsQuadAt(const DrawList& list, int index) const;
    void FlushQueued();

    // CPU copies of texture variants other than the source, for the fill
    struct VariantPixels {
        std::uint64_t version = 0;
        std::vector<Color32> pixels;
    };

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the frame in software (off-screen or for the window)
    SDL_Window* window_ = nullptr;    // the window a software frame is shown in
    bool software_ = false;           // SDL's software renderer draws what goes to SDL
    bool directTarget_ = false;       // the pass draws into the surface (not a texture)
    bool sdlQueued_ = false;          // SDL may hold drawing not yet in the surface
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::unordered_map<Variant, CachedTexture, VariantHash> textures_;
    std::unordered_map<Variant, VariantPixels, VariantHash> variantPixels_;
    SoftwareRaster raster_;
    std::vector<Color32> scratch_;  // a variant's pixels while it is uploaded
    std::vector<DrawVertex> sdlVertices_;
    std::vector<Color32> keptFrame_;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool keepFrames_ = false;
    bool hasFrame_ = false;
};

}  // namespace engine
