/*
 * Turns draw lists into pixels by two routes: runs whose texels are in memory are filled straight
 * into a software frame, and the rest goes to SDL as triangles or copied quads. A frame is
 * BeginFrame, then BeginPass and its Draw calls for each pass, then EndFrame; Draw relies on the
 * target, clip and directTarget_ that BeginPass sets. Both routes can write to the same surface,
 * so sdlQueued_ marks work SDL may still hold, flushed before a direct fill to keep the drawing
 * order. SDL textures are cached by texture id and variant kind, and refreshed when the texture's
 * version differs.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

// DrawWithSdl passes its vertices to SDL through a reinterpret_cast, so a change to DrawVertex
// that moves the colour or texture coordinates has to stop the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex is laid out as SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex is laid out as SDL_Vertex");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex is laid out as SDL_Vertex");

namespace {

// Kinds are half of the cache key. They stay below 256, so the 8-bit shift in VariantHash keeps
// them clear of the texture id; equality still compares both fields.
constexpr int kSourceKind = 0;
constexpr int kSingleColorKind = 1;
constexpr int kGreyKindBase = 2;
constexpr int kGreySteps = 32;

// Grey-scale and single colour fall to plain blending because their effect is already in the
// variant's texels. Keep the cases in step with BlendOf: the same effect can take either route.
SDL_BlendMode BlendFor(ShaderEffect effect) {
    switch (effect) {
        case ShaderEffect::Additive:
            return SDL_BLENDMODE_ADD;
        case ShaderEffect::Multiply:
            return SDL_BLENDMODE_MUL;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

RasterBlend BlendOf(ShaderEffect effect) {
    switch (effect) {
        case ShaderEffect::Additive:
            return RasterBlend::Add;
        case ShaderEffect::Multiply:
            return RasterBlend::Multiply;
        default:
            return RasterBlend::Blend;
    }
}

// Rounds the grey amount to the nearest of 32 steps, which bounds the copies kept for one texture.
// Amount 0.5 gives step 16 and kind 17, 1 gives kind 33, and 0.01 rounds to step 0, which shares
// the source's entry instead of making an identical copy.
int KindFor(const DrawState& state) {
    if (state.effect == ShaderEffect::SingleColor) return kSingleColorKind;
    if (state.effect == ShaderEffect::GrayScale) {
        int step = static_cast<int>(std::lround(std::clamp(state.amount, 0.0f, 1.0f) * kGreySteps));
        return step == 0 ? kSourceKind : kGreyKindBase + step - 1;
    }
    return kSourceKind;
}

// The pixels of a texture variant: as they are, white with their alpha, or greyed.
void MakeVariant(const std::vector<Color32>& source, int kind, std::vector<Color32>& out) {
    out.resize(source.size());
    if (kind == kSingleColorKind) {
        for (std::size_t i = 0; i < source.size(); ++i) out[i] = Color32(255, 255, 255, source[i].a);
        return;
    }
    if (kind == kSourceKind) {
        std::copy(source.begin(), source.end(), out.begin());
        return;
    }
    // Undoes KindFor: kind 17 gives 16/32 = 0.5 and kind 33 gives 1.
    float amount = static_cast<float>(kind - kGreyKindBase + 1) / kGreySteps;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Color32& c = source[i];
        // The weights add up to 1, so grey stays within 0..255 and the mix lies between channel
        // and grey, which keeps the cast to a byte in range. Pure red at amount 0.5 has grey 76.2
        // and becomes (166, 38, 38).
        float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        auto mix = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::lround(channel + (grey - channel) * amount));
        };
        out[i] = Color32(mix(c.r), mix(c.g), mix(c.b), c.a);
    }
}

}  // namespace

// Takes over the renderer and the surface, which the destructor frees; the window stays its
// owner's. A surface already means software, otherwise SDL is asked, and a failed query counts as
// hardware without reading the unfilled info.
SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {
    SDL_RendererInfo info;
    software_ = surface_ != nullptr || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
}

std::unique_ptr<SdlBackend> SdlBackend::CreateSoftware(int width, int height, SDL_Window* window, std::string* error) {
    // Sizes below 1 are raised to 1, so a window reporting 0 still gets a frame. RGBA32 means the
    // bytes r, g, b, a in memory whatever the machine's byte order, which lets the fill and
    // ReadScreen treat the pixels as Color32.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, surface, window));
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string* error) {
    return CreateSoftware(width, height, nullptr, error);
}

std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, std::string* error) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
        return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, nullptr, window));
    }
    // no hardware: the frame is drawn in memory like an off-screen one and copied to the window
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // Asked for here only to fail early. The pointer is not kept, as resizing the window
    // invalidates it; EndFrame asks again for each frame.
    if (!SDL_GetWindowSurface(window)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return CreateSoftware(width, height, window, error);
}

// Order matters: textures go before the renderer that made them, and the surface goes last because
// the software renderer draws into it without owning it.
SdlBackend::~SdlBackend() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Does nothing for a hardware renderer or a size below 1. The new surface and renderer are both
// made before the old ones are touched, so on failure the old frame stays usable. On success a
// pointer taken earlier from renderer() is dead.
void SdlBackend::ResizeOffscreen(int width, int height) {
    if (!surface_ || width < 1 || height < 1) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("SdlBackend: cannot resize the off-screen frame: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // Textures belong to the renderer they were made by: all are made again on next use.
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
    // The new surface has no finished frame, so ReadScreen fails until the next EndFrame, and
    // whatever SDL had queued went with the old renderer.
    hasFrame_ = false;
    sdlQueued_ = false;
}

// The size check comes before any pass because a resize replaces the renderer, the surface and the
// cached textures. If the window reports a zero side, ResizeOffscreen refuses and the old frame is
// kept.
void SdlBackend::BeginFrame() {
    if (window_ && surface_) {
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        if (width != surface_->w || height != surface_->h) ResizeOffscreen(width, height);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlBackend::BeginPass(const PassInfo& pass) {
    SDL_Texture* target = nullptr;
    if (pass.target) {
        // A render texture is keyed as source whatever the effect, so the texture drawn into here
        // is the one later shown as a picture.
        DrawState state;
        state.texture = pass.target;
        target = TextureFor(state);
    }
    SDL_SetRenderTarget(renderer_, target);
    directTarget_ = surface_ && !target;
    SDL_Rect clip{static_cast<int>(std::lround(pass.viewport.x)), static_cast<int>(std::lround(pass.viewport.y)),
                  static_cast<int>(std::lround(pass.viewport.width)), static_cast<int>(std::lround(pass.viewport.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
    // SDL clips its own drawing, but the direct fill needs the box cut to the surface. The far
    // edges are one past the last pixel: x -10 with width 100 gives columns 0 to 90, 90 excluded.
    if (surface_) {
        clipX0_ = std::max(clip.x, 0);
        clipY0_ = std::max(clip.y, 0);
        clipX1_ = std::min(clip.x + clip.w, surface_->w);
        clipY1_ = std::min(clip.y + clip.h, surface_->h);
    }
    if (pass.clear) {
        Color32 c(pass.clearColor);
        // Blending is off so that the clear colour replaces the pixels, alpha included. A filled
        // rectangle is used because SDL_RenderClear ignores the clip and would wipe the other
        // viewports of the target.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &clip);
        sdlQueued_ = true;
    }
    if (directTarget_) {
        // The surface's pitch is in bytes and a pixel takes four, so the division gives the row
        // step in pixels.
        raster_.SetTarget(RasterTarget{static_cast<Color32*>(surface_->pixels), surface_->pitch / 4, clipX0_, clipY0_,
                                       clipX1_, clipY1_});
    }
}

void SdlBackend::Draw(const DrawList& list) {
    if (list.vertices.empty()) return;
    for (const DrawCommand& command : list.commands) {
        if (command.indexCount == 0) continue;
        const int first = command.firstIndex, end = command.firstIndex + command.indexCount;
        RasterTexture pixels;
        // Direct filling is tried first. PixelsFor refuses render textures and images with too few
        // pixels, and those go on to SDL below.
        if (directTarget_ && PixelsFor(command.state, pixels)) {
            FlushQueued();  // what SDL holds goes under what is filled now
            FillRun(list, first, end, pixels, BlendOf(command.state.effect));
            continue;
        }
        SDL_Texture* texture = command.state.texture ? TextureFor(command.state) : nullptr;
        // A texture that could not be made skips the command; passing null on would draw it as
        // untextured shapes.
        if (command.state.texture && !texture) continue;
        SDL_BlendMode blend = BlendFor(command.state.effect);
        // SDL takes the blend mode from the texture for textured geometry and from the renderer
        // for untextured, so it is set on whichever applies.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureScaleMode(texture, command.state.texture->filterMode() == FilterMode::Point
                                                 ? SDL_ScaleModeNearest
                                                 : SDL_ScaleModeLinear);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        // into the frame, upright quads showing a render texture are copied; the runs between
        // them go as triangles
        int pending = first;
        // pending is the first index not yet handed to SDL. With loose triangles at 0..5 and a
        // quad at 6..11, i steps to 6, indices 0..5 are drawn, the quad is copied and pending
        // becomes 12, leaving the last call nothing. If CopyQuad refuses, pending stays at the
        // quad and it goes out with the next triangles.
        for (int i = first; directTarget_ && texture && i + 6 <= end;) {
            if (IsQuadAt(list, i)) {
                const DrawVertex* quad = &list.vertices[static_cast<std::size_t>(list.indices[static_cast<std::size_t>(i)])];
                DrawWithSdl(list, pending, i, texture);
                pending = i;
                if (CopyQuad(quad, texture)) {
                    sdlQueued_ = true;
                    i += 6;
                    pending = i;
                    continue;
                }
            }
            i += 3;
        }
        DrawWithSdl(list, pending, end, texture);
    }
}

// SDL batches its commands; a direct fill made before they run would end up underneath them
// instead of on top.
void SdlBackend::FlushQueued() {
    if (!sdlQueued_) return;
    SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

// The pattern DrawBuilder::AddQuad lays down: a, b, c, a, c, d over four vertices in a row.
bool SdlBackend::IsQuadAt(const DrawList& list, int index) const {
    // The caller must make sure that six indices are left from index on. As the vertices run on
    // from a, checking a and a + 3 covers all four.
    const int* k = list.indices.data() + index;
    int a = k[0];
    return a >= 0 && k[1] == a + 1 && k[2] == a + 2 && k[3] == a && k[4] == a + 2 && k[5] == a + 3 &&
           static_cast<std::size_t>(a + 3) < list.vertices.size();
}

// Leaves out pointing into the image's own pixels or into variantPixels_, so it has to be used
// before either changes; Draw fills from it at once.
bool SdlBackend::PixelsFor(const DrawState& state, RasterTexture& out) {
    out = RasterTexture{};
    if (!state.texture) return true;
    const auto* image = dynamic_cast<const Texture2D*>(state.texture);
    if (!image) return false;
    const std::vector<Color32>& source = image->rowsTopDown();
    // The fill trusts the width and height it is given, so a pixel array shorter than that would
    // be read past its end.
    if (image->width() < 1 || image->height() < 1 ||
        source.size() < static_cast<std::size_t>(image->width()) * static_cast<std::size_t>(image->height())) {
        return false;
    }
    const int kind = KindFor(state);
    const std::vector<Color32>* texels = &source;
    if (kind != kSourceKind) {
        VariantPixels& variant = variantPixels_[Variant{image->GetInstanceID(), kind}];
        // A new entry starts at version 0 with no pixels. The size test makes sure it is built
        // even when the image's version is 0 too.
        if (variant.version != image->version() || variant.pixels.size() != source.size()) {
            MakeVariant(source, kind, variant.pixels);
            variant.version = image->version();
        }
        texels = &variant.pixels;
    }
    out = RasterTexture{texels->data(), image->width(), image->height()};
    return true;
}

// A quad goes to the upright fill first and to the general one when that declines. Other triangles
// are filled singly; those with an index outside the list are dropped, and one or two left-over
// indices are ignored.
void SdlBackend::FillRun(const DrawList& list, int first, int end, const RasterTexture& texture, RasterBlend blend) {
    const std::size_t count = list.vertices.size();
    for (int i = first; i + 3 <= end;) {
        if (i + 6 <= end && IsQuadAt(list, i)) {
            const DrawVertex* quad = &list.vertices[static_cast<std::size_t>(list.indices[static_cast<std::size_t>(i)])];
            if (!raster_.FillUprightQuad(quad, texture, blend)) raster_.FillQuad(quad, texture, blend);
            i += 6;
            continue;
        }
        const int* k = list.indices.data() + i;
        i += 3;
        if (k[0] < 0 || k[1] < 0 || k[2] < 0 || static_cast<std::size_t>(std::max({k[0], k[1], k[2]})) >= count) continue;
        raster_.FillTriangle(list.vertices[static_cast<std::size_t>(k[0])], list.vertices[static_cast<std::size_t>(k[1])],
                             list.vertices[static_cast<std::size_t>(k[2])], texture, blend);
    }
}

namespace {

// SDL's software rasteriser works out a triangle's texels from products of a texel
// coordinate and eight times its area in 32-bit integers, which overflow once texels x twice
// the area reaches 2^29: triangles are kept to a quarter of that (untextured ones as if their
// texture were 256 texels, as their colours take the same products).
constexpr float kSoftwareTriangleBound = static_cast<float>(1 << 27);
// Each split halves the area, so 24 levels shrink it by 2^24.
constexpr int kMaxSplitDepth = 24;

// Averages every field, so the halves carry on the same gradients as the whole, apart from
// rounding. Bytes are added as ints and round up: 0 and 255 give 128. Swapping p and q changes
// nothing, so two triangles that both split a shared edge meet at the same point.
DrawVertex Midpoint(const DrawVertex& p, const DrawVertex& q) {
    auto mid = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a + b + 1) / 2); };
    DrawVertex m;
    m.x = (p.x + q.x) * 0.5f;
    m.y = (p.y + q.y) * 0.5f;
    m.r = mid(p.r, q.r);
    m.g = mid(p.g, q.g);
    m.b = mid(p.b, q.b);
    m.a = mid(p.a, q.a);
    m.u = (p.u + q.u) * 0.5f;
    m.v = (p.v + q.v) * 0.5f;
    return m;
}

}  // namespace

void SdlBackend::DrawWithSdl(const DrawList& list, int first, int end, SDL_Texture* texture) {
    if (end <= first) return;
    // The longer texture side stands for the texel range in AddSplit's bound.
    float texels = 256.0f;
    if (texture) {
        int tw = 0, th = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) texels = static_cast<float>(std::max({tw, th, 1}));
    }
    // only the vertices drawn, so SDL's checks of them cost this run and not the whole list
    sdlVertices_.clear();
    const std::size_t count = list.vertices.size();
    for (int i = first; i + 3 <= end; i += 3) {
        const int* k = list.indices.data() + i;
        if (k[0] < 0 || k[1] < 0 || k[2] < 0 || static_cast<std::size_t>(std::max({k[0], k[1], k[2]})) >= count) continue;
        const DrawVertex& a = list.vertices[static_cast<std::size_t>(k[0])];
        const DrawVertex& b = list.vertices[static_cast<std::size_t>(k[1])];
        const DrawVertex& c = list.vertices[static_cast<std::size_t>(k[2])];
        // Hardware renderers take triangles of any size as they are.
        if (software_) {
            AddSplit(a, b, c, texels, 0);
        } else {
            sdlVertices_.insert(sdlVertices_.end(), {a, b, c});
        }
    }
    if (sdlVertices_.empty()) return;
    // The vertices are written out three to a triangle, so no index array is passed.
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(sdlVertices_.data()),
                       static_cast<int>(sdlVertices_.size()), nullptr, 0);
    sdlQueued_ = true;
}

// Appends the triangle to sdlVertices_, halved as often as the bound asks. Half of an untextured
// 1920x1080 frame has twice the area 2073600; times 256 that is 530841600, above 134217728, and
// two rounds of halving bring it to 132710400, so four triangles come out.
void SdlBackend::AddSplit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float texels, int depth) {
    const float cross = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    // An infinite or NaN area would not pass the bound test and would branch all the way to the
    // depth limit.
    if (!std::isfinite(cross)) return;
    if (cross * texels < kSoftwareTriangleBound) {
        sdlVertices_.insert(sdlVertices_.end(), {a, b, c});
        return;
    }
    if (depth >= kMaxSplitDepth) return;  // a triangle millions of pixels across: not drawable
    // halves across the longest edge, until each is small enough
    const float ab = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    const float bc = (c.x - b.x) * (c.x - b.x) + (c.y - b.y) * (c.y - b.y);
    const float ca = (a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y);
    // Cutting the longest edge keeps the pieces from turning into slivers. The new corner takes
    // the place of an old one, so the winding stays the same.
    if (ab >= bc && ab >= ca) {
        const DrawVertex m = Midpoint(a, b);
        AddSplit(a, m, c, texels, depth + 1);
        AddSplit(m, b, c, texels, depth + 1);
    } else if (bc >= ca) {
        const DrawVertex m = Midpoint(b, c);
        AddSplit(a, b, m, texels, depth + 1);
        AddSplit(a, m, c, texels, depth + 1);
    } else {
        const DrawVertex m = Midpoint(c, a);
        AddSplit(a, b, m, texels, depth + 1);
        AddSplit(m, b, c, texels, depth + 1);
    }
}

// False means the quad still has to be drawn as triangles; an empty box returns true so that the
// caller drops it.
bool SdlBackend::CopyQuad(const DrawVertex* q, SDL_Texture* texture) {
    UprightBox box;
    if (!UprightBoxOf(q, box)) return false;
    if (box.xl == box.xr || box.yt == box.yb) return true;  // nothing to draw
    const float xl = box.xl, xr = box.xr, yt = box.yt, yb = box.yb;
    float ul = box.ul, ur = box.ur, vt = box.vt, vb = box.vb;
    // texture edges swapped within the box mirror the copy
    int flip = SDL_FLIP_NONE;
    if (ul > ur) {
        std::swap(ul, ur);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (vt > vb) {
        std::swap(vt, vb);
        flip |= SDL_FLIP_VERTICAL;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    // Both edges are rounded and the size is their difference, so neighbouring pieces of a texture
    // meet without gap or overlap. On a 100 texel width, 0.254 to 0.506 becomes 25 to 51, 26
    // texels. A part that rounds to no texels is left to the triangles.
    SDL_Rect source{static_cast<int>(std::lround(ul * static_cast<float>(tw))),
                    static_cast<int>(std::lround(vt * static_cast<float>(th))), 0, 0};
    source.w = static_cast<int>(std::lround(ur * static_cast<float>(tw))) - source.x;
    source.h = static_cast<int>(std::lround(vb * static_cast<float>(th))) - source.y;
    if (source.w <= 0 || source.h <= 0) return false;
    SDL_FRect target{xl, yt, xr - xl, yb - yt};
    SDL_SetTextureColorMod(texture, q[0].r, q[0].g, q[0].b);
    SDL_SetTextureAlphaMod(texture, q[0].a);
    int result = SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // geometry carries its tint in its vertices: leave the texture untinted for it
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return result == 0;
}

// The target and clip are reset first, as the last pass may have left a render texture bound, and
// reading back and presenting concern the whole frame.
void SdlBackend::EndFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (surface_) {
        SDL_RenderFlush(renderer_);
        sdlQueued_ = false;
        hasFrame_ = true;
        if (window_) {
            // the window's own surface may have another pixel layout: the blit converts
            SDL_Surface* shown = SDL_GetWindowSurface(window_);
            // Without this the frame's alpha would blend it over what the window's surface still
            // holds.
            SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
            if (!shown || SDL_BlitSurface(surface_, nullptr, shown, nullptr) != 0 || SDL_UpdateWindowSurface(window_) != 0) {
                Log::Once(LogLevel::Error, "SdlBackend.window", std::string("SdlBackend: cannot show the frame: ") + SDL_GetError());
            }
        }
        return;
    }
    // Read before SDL_RenderPresent, after which the back buffer's contents are no longer defined.
    // If reading fails, the last kept frame stays.
    if (keepFrames_) {
        Texture2D frame(1, 1);
        if (ReadCurrentTarget(width(), height(), frame)) {
            keptFrame_ = frame.rowsTopDown();
            keptWidth_ = frame.width();
            keptHeight_ = frame.height();
            hasFrame_ = true;
        }
    }
    SDL_RenderPresent(renderer_);
}

// Reads whichever target is bound, so callers bind it first. Resize has to come before the read,
// as SDL writes height rows of width * 4 bytes straight into the texture's pixels.
bool SdlBackend::ReadCurrentTarget(int width, int height, Texture2D& out) {
    if (width < 1 || height < 1 || !out.Resize(width, height)) return false;
    SDL_RenderFlush(renderer_);
    int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.mutableRowsTopDown().data(),
                                  width * 4);
    if (ok != 0) {
        Log::Error(std::string("SdlBackend: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    out.Apply();
    return true;
}

bool SdlBackend::ReadScreen(Texture2D& out) {
    if (!hasFrame_) return false;
    if (surface_) {
        if (!out.Resize(surface_->w, surface_->h)) return false;
        SDL_RenderFlush(renderer_);
        auto& rows = out.mutableRowsTopDown();
        // Copied row by row because the surface's pitch may be wider than its pixels, while the
        // texture's rows are packed.
        for (int y = 0; y < surface_->h; ++y) {
            const auto* src = static_cast<const Color32*>(surface_->pixels) +
                              static_cast<std::ptrdiff_t>(y) * (surface_->pitch / 4);
            std::copy_n(src, surface_->w, rows.begin() + static_cast<std::ptrdiff_t>(y) * surface_->w);
        }
        out.Apply();
        return true;
    }
    if (!out.Resize(keptWidth_, keptHeight_)) return false;
    out.mutableRowsTopDown() = keptFrame_;
    out.Apply();
    return true;
}

// Fails for a render texture that has no SDL texture yet. The previous target is bound again, so a
// read in the middle of a pass does not redirect what follows.
bool SdlBackend::ReadTarget(const RenderTexture& target, Texture2D& out) {
    auto it = textures_.find(Variant{target.GetInstanceID(), kSourceKind});
    if (it == textures_.end()) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, it->second.texture);
    bool ok = ReadCurrentTarget(target.width(), target.height(), out);
    SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

// One id can sit under several kinds in both maps, and the key needs the kind, so each map is
// searched from end to end.
void SdlBackend::ReleaseTexture(int textureId) {
    std::erase_if(variantPixels_, [textureId](const auto& entry) { return entry.first.textureId == textureId; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->first.textureId == textureId) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// The cache owns the result: it can be destroyed by a size change, ReleaseTexture or
// ResizeOffscreen, so fetch it again for each use. Render textures ignore the effect, as their
// pixels live in SDL and MakeVariant has nothing to work from.
SDL_Texture* SdlBackend::TextureFor(const DrawState& state) {
    const Texture& texture = *state.texture;
    int kind = texture.isRenderTarget() ? kSourceKind : KindFor(state);
    auto it = textures_.find(Variant{texture.GetInstanceID(), kind});
    if (it != textures_.end() && it->second.version == texture.version()) return it->second.texture;
    return Upload(texture, kind);
}

// Reuses the SDL texture while the size is unchanged and only replaces its pixels; a render
// texture has none to send, so its contents stay.
SDL_Texture* SdlBackend::Upload(const Texture& texture, int kind) {
    CachedTexture& cached = textures_[Variant{texture.GetInstanceID(), kind}];
    bool sizeChanged = cached.width != texture.width() || cached.height != texture.height();
    if (cached.texture && sizeChanged) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (!cached.texture) {
        int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, texture.width(), texture.height());
        if (!cached.texture) {
            Log::Once(LogLevel::Error, "SdlBackend.texture." + std::to_string(texture.GetInstanceID()),
                      "SdlBackend: cannot make a texture for '" + texture.name() + "': " + SDL_GetError());
            // Removing the entry keeps a null texture out of the cache and lets the next use try
            // again; the message is logged only once.
            textures_.erase(Variant{texture.GetInstanceID(), kind});
            return nullptr;
        }
        cached.width = texture.width();
        cached.height = texture.height();
    }
    if (const auto* image = dynamic_cast<const Texture2D*>(&texture)) {
        const std::vector<Color32>* pixels = &image->rowsTopDown();
        if (kind != kSourceKind) {
            MakeVariant(image->rowsTopDown(), kind, scratch_);
            pixels = &scratch_;
        }
        SDL_UpdateTexture(cached.texture, nullptr, pixels->data(), texture.width() * 4);
        // the renderer keeps its own copy: a variant's pixels are not kept beside it (a large
        // sheet's would stay as big as the sheet), and a hardware renderer never reads ours again
        if (pixels == &scratch_) std::vector<Color32>().swap(scratch_);
        // In software the decoded pixels have to stay, because PixelsFor fills from them.
        if (!software_) image->DropDecodedPixels();
    }
    cached.version = texture.version();
    return cached.texture;
}

}  // namespace engine
