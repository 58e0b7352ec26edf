#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

int AtLeastOne(int value, const char* what) {
    if (value >= 1) return value;
    Log::Warning(std::string("Texture: a ") + what + " of " + std::to_string(value) + " became 1");
    return 1;
}

// Decodes PNG bytes into rows top-down; false when SDL_image cannot read them.
bool DecodePng(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& rows) {
    if (bytes.empty()) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    SDL_Surface* loaded = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    rows.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(reinterpret_cast<const Color32*>(src), width, rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return width > 0 && height > 0;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

static_assert(sizeof(Color32) == 4, "pixels are laid out as four bytes r, g, b, a");

// Texture

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}

Texture::~Texture() { Graphics::OnTextureReleased(GetInstanceID()); }

void Texture::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    BumpVersion();
}

// Texture2D

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain: no mip levels are kept*/)
    : Texture({}, AtLeastOne(width, "width"), AtLeastOne(height, "height")), format_(format) {
    pixels_.assign(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Color32(0, 0, 0, 0));
}

std::unique_ptr<Texture2D> Texture2D::FromPng(std::span<const std::uint8_t> bytes, std::string name) {
    int width = 0, height = 0;
    std::vector<Color32> rows;
    if (!DecodePng(bytes, width, height, rows)) {
        Log::Warning("Texture2D: '" + name + "' is not a PNG image that can be read");
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(width, height);
    texture->pixels_ = std::move(rows);
    texture->SetName(std::move(name));
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Texture2D: cannot open '" + path + "'");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromPng(bytes, path);
}

Texture2D* Texture2D::Load(std::string_view path) {
    static const bool registered = [] {
        Resources::RegisterLoader<Texture2D>([](std::string_view resource) -> std::unique_ptr<Object> {
            const std::filesystem::path file = Resources::FindFile(resource);
            if (file.empty()) return nullptr;
            std::unique_ptr<Texture2D> texture = FromFile(file.string());
            if (texture) texture->SetName(std::string(resource.substr(resource.rfind('/') + 1)));
            return texture;
        });
        return true;
    }();
    (void)registered;
    return Resources::Load<Texture2D>(path);
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return static_cast<std::size_t>(height() - 1 - y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return Color(pixels_[IndexOf(x, y)]); }
Color32 Texture2D::GetPixel32(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_[IndexOf(x, y)] = color;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(pixels_.size());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) out[static_cast<std::size_t>(y * width() + x)] = pixels_[IndexOf(x, y)];
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("Texture2D: SetPixels32 of " + std::to_string(pixels.size()) + " pixels on a texture of " +
                     std::to_string(pixels_.size()) + " was refused");
        return;
    }
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) pixels_[IndexOf(x, y)] = pixels[static_cast<std::size_t>(y * width() + x)];
    }
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("Texture2D: SetPixels of " + std::to_string(pixels.size()) + " pixels on a texture of " +
                     std::to_string(pixels_.size()) + " was refused");
        return;
    }
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) pixels_[IndexOf(x, y)] = Color32(pixels[static_cast<std::size_t>(y * width() + x)]);
    }
}

void Texture2D::Fill(const Color32& color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Texture2D::Apply(bool, bool) { BumpVersion(); }

bool Texture2D::Resize(int width, int height) {
    if (width < 1 || height < 1) return false;
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, 0));
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0;
    std::vector<Color32> rows;
    if (!DecodePng(bytes, width, height, rows)) return false;
    pixels_ = std::move(rows);
    SetSize(width, height);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    int ok = stbi_write_png_to_func(&AppendBytes, &out, width(), height(), 4, pixels_.data(), width() * 4);
    if (!ok) out.clear();
    return out;
}

// RenderTexture

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture({}, AtLeastOne(width, "width"), AtLeastOne(height, "height")), depth_(depth) {}

void RenderTexture::Resize(int width, int height) {
    if (width < 1 || height < 1) return;
    SetSize(width, height);
}

}  // namespace engine
