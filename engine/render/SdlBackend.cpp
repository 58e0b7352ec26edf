#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex is laid out as SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex is laid out as SDL_Vertex");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex is laid out as SDL_Vertex");

namespace {

constexpr int kSourceKind = 0;
constexpr int kSingleColorKind = 1;
constexpr int kGreyKindBase = 2;
constexpr int kGreySteps = 32;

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
    float amount = static_cast<float>(kind - kGreyKindBase + 1) / kGreySteps;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Color32& c = source[i];
        float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        auto mix = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::lround(channel + (grey - channel) * amount));
        };
        out[i] = Color32(mix(c.r), mix(c.g), mix(c.b), c.a);
    }
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string* error) {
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
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, surface));
}

std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, std::string* error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, nullptr));
}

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
    hasFrame_ = false;
}

void SdlBackend::BeginFrame() { SDL_SetRenderTarget(renderer_, nullptr); }

void SdlBackend::BeginPass(const PassInfo& pass) {
    SDL_Texture* target = nullptr;
    if (pass.target) {
        DrawState state;
        state.texture = pass.target;
        target = TextureFor(state);
    }
    SDL_SetRenderTarget(renderer_, target);
    directTarget_ = surface_ && !target;
    SDL_Rect clip{static_cast<int>(std::lround(pass.viewport.x)), static_cast<int>(std::lround(pass.viewport.y)),
                  static_cast<int>(std::lround(pass.viewport.width)), static_cast<int>(std::lround(pass.viewport.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (surface_) {
        clipX0_ = std::max(clip.x, 0);
        clipY0_ = std::max(clip.y, 0);
        clipX1_ = std::min(clip.x + clip.w, surface_->w);
        clipY1_ = std::min(clip.y + clip.h, surface_->h);
    }
    if (pass.clear) {
        Color32 c(pass.clearColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &clip);
    }
}

void SdlBackend::Draw(const DrawList& list) {
    if (list.vertices.empty()) return;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    int vertexCount = static_cast<int>(list.vertices.size());
    for (const DrawCommand& command : list.commands) {
        if (command.indexCount == 0) continue;
        SDL_Texture* texture = command.state.texture ? TextureFor(command.state) : nullptr;
        if (command.state.texture && !texture) continue;
        SDL_BlendMode blend = BlendFor(command.state.effect);
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureScaleMode(texture, command.state.texture->filterMode() == FilterMode::Point
                                                 ? SDL_ScaleModeNearest
                                                 : SDL_ScaleModeLinear);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        // Runs of quads the fast path fills or copies; the rest goes to SDL in runs of its own.
        // SDL queues what it is given, so its queue is flushed before pixels are filled
        // directly (earlier commands may have queued some too).
        int first = command.firstIndex, end = command.firstIndex + command.indexCount;
        int pending = first;
        bool queued = true;
        auto flushSdl = [&](int upTo) {
            if (upTo > pending) {
                SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, list.indices.data() + pending, upTo - pending);
                queued = true;
            }
            pending = upTo;
        };
        const bool copyable = texture && !dynamic_cast<const Texture2D*>(command.state.texture);
        for (int i = first; directTarget_ && i + 6 <= end;) {
            if (IsQuadAt(list, i)) {
                const DrawVertex* quad = &list.vertices[static_cast<std::size_t>(list.indices[static_cast<std::size_t>(i)])];
                if (copyable) {
                    flushSdl(i);
                    if (CopyQuad(quad, texture)) {
                        queued = true;
                        i += 6;
                        pending = i;
                        continue;
                    }
                } else {
                    flushSdl(i);
                    if (queued) {
                        SDL_RenderFlush(renderer_);
                        queued = false;
                    }
                    if (FillQuad(quad, command.state)) {
                        i += 6;
                        pending = i;
                        continue;
                    }
                }
            }
            i += 3;
        }
        flushSdl(end);
    }
}

// The pattern DrawBuilder::AddQuad lays down: a, b, c, a, c, d over four vertices in a row.
bool SdlBackend::IsQuadAt(const DrawList& list, int index) const {
    const int* k = list.indices.data() + index;
    int a = k[0];
    return k[1] == a + 1 && k[2] == a + 2 && k[3] == a && k[4] == a + 2 && k[5] == a + 3 &&
           static_cast<std::size_t>(a + 3) < list.vertices.size();
}

namespace {

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) { return ((a * b + 128u) * 257u) >> 16; }

// A quad's corners as DrawBuilder::AddQuad lays them down: bottom-left, bottom-right, top-right, top-left.
inline bool IsUpright(const DrawVertex* q) {
    return q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
}

// An upright quad's pixel box, left to right and top to bottom, with the texture coordinates
// at those edges (a mirrored quad's run the other way).
struct UprightBox {
    float xl, xr, yt, yb;
    float ul, ur, vt, vb;
};

inline UprightBox BoxOf(const DrawVertex* q) {
    UprightBox box{q[0].x, q[1].x, q[3].y, q[0].y, q[0].u, q[1].u, q[3].v, q[0].v};
    if (box.xl > box.xr) {
        std::swap(box.xl, box.xr);
        std::swap(box.ul, box.ur);
    }
    if (box.yt > box.yb) {
        std::swap(box.yt, box.yb);
        std::swap(box.vt, box.vb);
    }
    return box;
}

inline bool IsOneTint(const DrawVertex* q) {
    for (int i = 1; i < 4; ++i) {
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a) return false;
    }
    return true;
}

}  // namespace

namespace {

inline void Blend(Color32& out, std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa, bool additive) {
    if (sa == 0) return;
    if (additive) {
        out.r = static_cast<std::uint8_t>(std::min(255u, out.r + Mul255(sr, sa)));
        out.g = static_cast<std::uint8_t>(std::min(255u, out.g + Mul255(sg, sa)));
        out.b = static_cast<std::uint8_t>(std::min(255u, out.b + Mul255(sb, sa)));
    } else if (sa == 255) {
        out = Color32(static_cast<std::uint8_t>(sr), static_cast<std::uint8_t>(sg), static_cast<std::uint8_t>(sb), 255);
    } else {
        std::uint32_t inv = 255 - sa;
        out.r = static_cast<std::uint8_t>(Mul255(sr, sa) + Mul255(out.r, inv));
        out.g = static_cast<std::uint8_t>(Mul255(sg, sa) + Mul255(out.g, inv));
        out.b = static_cast<std::uint8_t>(Mul255(sb, sa) + Mul255(out.b, inv));
        out.a = static_cast<std::uint8_t>(sa + Mul255(out.a, inv));
    }
}

}  // namespace

// An untextured convex quad in any orientation (a piece of a line), in the average of its
// corners' colours: pixels whose centres lie inside, row by row.
bool SdlBackend::FillPolygon(const DrawVertex* q, bool additive) {
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    float top = q[0].y, bottom = q[0].y;
    for (int i = 0; i < 4; ++i) {
        r += q[i].r;
        g += q[i].g;
        b += q[i].b;
        a += q[i].a;
        top = std::min(top, q[i].y);
        bottom = std::max(bottom, q[i].y);
    }
    r = (r + 2) / 4;
    g = (g + 2) / 4;
    b = (b + 2) / 4;
    a = (a + 2) / 4;
    int y0 = std::max(static_cast<int>(std::ceil(top - 0.5f)), clipY0_);
    int y1 = std::min(static_cast<int>(std::ceil(bottom - 0.5f)), clipY1_);
    auto* pixels = static_cast<Color32*>(surface_->pixels);
    int pitch = surface_->pitch / 4;
    for (int y = y0; y < y1; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 4; ++e) {
            const DrawVertex& p = q[e];
            const DrawVertex& n = q[(e + 1) % 4];
            if ((p.y <= cy && n.y > cy) || (n.y <= cy && p.y > cy)) {
                float x = p.x + (cy - p.y) * (n.x - p.x) / (n.y - p.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        int x0 = std::max(static_cast<int>(std::ceil(left - 0.5f)), clipX0_);
        int x1 = std::min(static_cast<int>(std::ceil(right - 0.5f)), clipX1_);
        Color32* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = x0; x < x1; ++x) Blend(out[x], r, g, b, a, additive);
    }
    return true;
}

bool SdlBackend::FillQuad(const DrawVertex* q, const DrawState& state) {
    ShaderEffect effect = state.effect;
    bool additive = effect == ShaderEffect::Additive;
    if (!additive && effect != ShaderEffect::Normal && effect != ShaderEffect::VertexColorBlend) return false;
    const auto* image = state.texture ? dynamic_cast<const Texture2D*>(state.texture) : nullptr;
    if (state.texture && !image) return false;
    if (!IsUpright(q)) return image ? false : FillPolygon(q, additive);
    if (!IsOneTint(q)) return false;
    const UprightBox box = BoxOf(q);
    if (box.xl == box.xr || box.yt == box.yb) return true;  // nothing to fill
    const float xl = box.xl, xr = box.xr, yt = box.yt, yb = box.yb;
    const float ul = box.ul, ur = box.ur, vt = box.vt, vb = box.vb;
    int x0 = std::max(static_cast<int>(std::ceil(xl - 0.5f)), clipX0_);
    int x1 = std::min(static_cast<int>(std::ceil(xr - 0.5f)), clipX1_);
    int y0 = std::max(static_cast<int>(std::ceil(yt - 0.5f)), clipY0_);
    int y1 = std::min(static_cast<int>(std::ceil(yb - 0.5f)), clipY1_);
    if (x0 >= x1 || y0 >= y1) return true;
    const std::uint32_t cr = q[0].r, cg = q[0].g, cb = q[0].b, ca = q[0].a;
    const bool plain = !additive && cr == 255 && cg == 255 && cb == 255 && ca == 255;
    int tw = image ? image->width() : 1, th = image ? image->height() : 1;
    const Color32* texels = image ? image->rowsTopDown().data() : nullptr;
    float du = (ur - ul) / (xr - xl), dv = (vb - vt) / (yb - yt);
    auto* pixels = static_cast<Color32*>(surface_->pixels);
    int pitch = surface_->pitch / 4;
    // texel columns for this quad's pixels, computed once
    scratchColumns_.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        float u = ul + (static_cast<float>(x) + 0.5f - xl) * du;
        scratchColumns_[static_cast<std::size_t>(x - x0)] = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
    }
    for (int y = y0; y < y1; ++y) {
        float v = vt + (static_cast<float>(y) + 0.5f - yt) * dv;
        int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
        const Color32* row = texels ? texels + static_cast<std::ptrdiff_t>(ty) * tw : nullptr;
        Color32* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch + x0;
        if (row && plain) {
            // untinted: opaque texels are copied as they are
            for (int i = 0, n = x1 - x0; i < n; ++i, ++out) {
                const Color32& t = row[scratchColumns_[static_cast<std::size_t>(i)]];
                if (t.a == 255) {
                    *out = t;
                } else {
                    Blend(*out, t.r, t.g, t.b, t.a, false);
                }
            }
            continue;
        }
        for (int i = 0, n = x1 - x0; i < n; ++i, ++out) {
            std::uint32_t sr = cr, sg = cg, sb = cb, sa = ca;
            if (row) {
                const Color32& t = row[scratchColumns_[static_cast<std::size_t>(i)]];
                sr = Mul255(t.r, cr);
                sg = Mul255(t.g, cg);
                sb = Mul255(t.b, cb);
                sa = Mul255(t.a, ca);
            }
            Blend(*out, sr, sg, sb, sa, additive);
        }
    }
    return true;
}

bool SdlBackend::CopyQuad(const DrawVertex* q, SDL_Texture* texture) {
    if (!IsUpright(q) || !IsOneTint(q)) return false;
    const UprightBox box = BoxOf(q);
    if (box.xl == box.xr || box.yt == box.yb) return true;  // nothing to draw
    const float xl = box.xl, xr = box.xr, yt = box.yt, yb = box.yb;
    float ul = box.ul, ur = box.ur, vt = box.vt, vb = box.vb;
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

void SdlBackend::EndFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (surface_) {
        SDL_RenderFlush(renderer_);
        hasFrame_ = true;
        return;
    }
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

bool SdlBackend::ReadTarget(const RenderTexture& target, Texture2D& out) {
    auto it = textures_.find(Variant{target.GetInstanceID(), kSourceKind});
    if (it == textures_.end()) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, it->second.texture);
    bool ok = ReadCurrentTarget(target.width(), target.height(), out);
    SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

void SdlBackend::ReleaseTexture(int textureId) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->first.textureId == textureId) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlBackend::TextureFor(const DrawState& state) {
    const Texture& texture = *state.texture;
    int kind = texture.isRenderTarget() ? kSourceKind : KindFor(state);
    auto it = textures_.find(Variant{texture.GetInstanceID(), kind});
    if (it != textures_.end() && it->second.version == texture.version()) return it->second.texture;
    return Upload(texture, kind);
}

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
    }
    cached.version = texture.version();
    return cached.texture;
}

}  // namespace engine
