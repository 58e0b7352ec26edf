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
    SDL_Rect clip{static_cast<int>(std::lround(pass.viewport.x)), static_cast<int>(std::lround(pass.viewport.y)),
                  static_cast<int>(std::lround(pass.viewport.width)), static_cast<int>(std::lround(pass.viewport.height))};
    SDL_RenderSetClipRect(renderer_, &clip);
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
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, list.indices.data() + command.firstIndex,
                           command.indexCount);
    }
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
