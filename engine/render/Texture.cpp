/*
 * Holds texture pixels in memory and decodes PNG images only when their pixels are needed. KeepPng
 * checks the chunk structure and records the size; Pixels later decodes the kept bytes or the
 * named file into pixels_. An empty pixels_ means that the PNG is the only source, so code that
 * frees one of the two must make sure the other exists or is filled right after. Writers go
 * through WritablePixels, which decodes first and then drops the PNG. Pixel writes and Fill leave
 * the version alone until Apply, while a change of size raises it at once.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Keeps a new texture from having zero pixels, which Texture2D would take to mean that its pixels
// are still to be decoded.
int AtLeastOne(int value, const char* what) {
    if (value >= 1) return value;
    Log::Warning(std::string("Texture: a ") + what + " of " + std::to_string(value) + " became 1");
    return 1;
}

// The largest side a texture made from a PNG may have: far above anything a back-end draws,
// and a bound on what a header can make the texture allocate.
constexpr std::uint32_t kMaxPngSide = 16384;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Works out the remainder of one byte, lowest bit first. For n = 128, seven plain shifts
        // bring c to 1, and the eighth step leaves 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The checksum PNG chunks carry (CRC-32 of the chunk's type and data).
std::uint32_t ChunkCrc(std::span<const std::uint8_t> typeAndData) {
    static constexpr std::array<std::uint32_t, 256> kTable = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : typeAndData) c = kTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// The bit depths PNG allows for each colour type: 0 is grey, 2 RGB, 3 palette, 4 grey with alpha
// and 6 RGBA.
bool ValidDepth(std::uint8_t colorType, std::uint8_t depth) {
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// The size a PNG's header gives, when the bytes are a whole PNG image: the signature, a valid
// header chunk first, every chunk within the bytes with its checksum right, a palette when the
// image needs one, image data, and the end chunk. Decoding reads nothing else.
bool ReadPngLayout(std::span<const std::uint8_t> bytes, int& width, int& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return false;
    bool header = false, palette = false, data = false;
    std::uint8_t colorType = 0;
    // Twelve bytes are the smallest chunk: length, type and checksum at four bytes each with an
    // empty body. The position never passes the end, so the unsigned subtraction cannot wrap.
    for (std::size_t at = 8; bytes.size() - at >= 12;) {
        const std::uint32_t length = BigEndian32(&bytes[at]);
        // Compared with what remains after the twelve fixed bytes: with 20 bytes left, a length
        // above 8 is refused. This check has to precede the subspan and the checksum read.
        if (length > bytes.size() - at - 12) return false;
        const std::span<const std::uint8_t> typeAndData = bytes.subspan(at + 4, std::size_t{length} + 4);
        if (ChunkCrc(typeAndData) != BigEndian32(&bytes[at + 8 + length])) return false;
        const std::string_view type(reinterpret_cast<const char*>(typeAndData.data()), 4);
        const std::uint8_t* body = typeAndData.data() + 4;
        if (!header) {
            if (type != "IHDR" || length != 13) return false;
            const std::uint32_t w = BigEndian32(body), h = BigEndian32(body + 4);
            colorType = body[9];
            // After the two sizes, the body holds depth, colour type, compression, filter and
            // interlace; the last may be 0 or 1.
            if (w < 1 || h < 1 || w > kMaxPngSide || h > kMaxPngSide || !ValidDepth(colorType, body[8]) || body[10] != 0 ||
                body[11] != 0 || body[12] > 1) {
                return false;
            }
            // Set before the later chunks are checked, so a false return may still leave values
            // here; KeepPng passes locals for that reason.
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            header = true;
        } else if (type == "PLTE") {
            palette = true;
        } else if (type == "IDAT") {
            data = true;
        } else if (type == "IEND") {
            // Bytes after the end chunk are ignored. A palette image (type 3) without a PLTE chunk
            // is refused, since its pixels would have no colours.
            return data && (colorType != 3 || palette);
        }
        at += std::size_t{length} + 12;
    }
    return false;
}

// Decodes PNG bytes with SDL_image into rows top-down, through SDL surfaces; false when it
// cannot read them.
bool DecodePngWithSdl(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& rows) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    SDL_Surface* loaded = IMG_LoadPNG_RW(stream);
    // IMG_LoadPNG_RW does not close the stream, so it is closed here whether or not loading
    // worked.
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
        // The row step is pitch in bytes, because a surface row may be longer than width * 4.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(reinterpret_cast<const Color32*>(src), width, rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return width > 0 && height > 0;
}

// The read position in a PNG held in memory, handed to libpng as its io pointer. It must outlive
// the decoding, and at never exceeds bytes.size().
struct PngReading {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    // png_error does not return: it reaches OnPngError, which jumps to the setjmp in
    // DecodeRgba8Png, so the copy below never reads past the span.
    if (count > reading->bytes.size() - reading->at) png_error(png, "truncated");
    std::copy_n(reading->bytes.data() + reading->at, count, out);
    reading->at += count;
}

// the caller logs a PNG that cannot be read; libpng's own messages would only repeat it
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

enum class PngDecode { Done, Failed, NotRgba8 };

// Decodes an 8-bit RGBA PNG straight into rows top-down, with no copy beside them. Other
// layouts are left to SDL_image (NotRgba8), which converts them.
PngDecode DecodeRgba8Png(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& rows) {
    // These two are declared above the setjmp because a libpng error jumps back there; declared
    // below it, their destructors would be skipped by the jump.
    PngReading reading{bytes};
    std::vector<png_bytep> rowStarts;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return PngDecode::Failed;
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first and 1 when OnPngError jumps back, so a missing info struct and any
    // later decoding error share this cleanup. The caller's rows may then be partly filled.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return PngDecode::Failed;
    }
    png_set_read_fn(png, &reading, ReadPngBytes);
    png_read_info(png, info);
    // Only the header part has been read by now, so turning other layouts away costs little;
    // DecodePng then starts over from the first byte with SDL_image.
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PngDecode::NotRgba8;
    }
    // Lets png_read_image run all passes of an interlaced image; it must be set before
    // png_read_update_info.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto w = static_cast<int>(png_get_image_width(png, info));
    const auto h = static_cast<int>(png_get_image_height(png, info));
    rows.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    rowStarts.resize(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // libpng writes straight into rows through these pointers, so rows must not be resized
        // once they are taken.
        rowStarts[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(rows.data() + static_cast<std::ptrdiff_t>(y) * w);
    }
    png_read_image(png, rowStarts.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width = w;
    height = h;
    return w > 0 && h > 0 ? PngDecode::Done : PngDecode::Failed;
}

// Decodes PNG bytes into rows top-down; false when they cannot be read. The sprite sheets'
// layout decodes in place: a large sheet costs its pixels only, not two surfaces on top.
bool DecodePng(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& rows) {
    if (bytes.empty()) return false;
    switch (DecodeRgba8Png(bytes, width, height, rows)) {
        case PngDecode::Done:
            return true;
        // A damaged RGBA image is not given a second try with SDL_image; only a different layout
        // is.
        case PngDecode::Failed:
            return false;
        case PngDecode::NotRgba8:
            break;
    }
    return DecodePngWithSdl(bytes, width, height, rows);
}

// Empties a vector and gives its memory back (assigning {} keeps the capacity).
template <class T>
void FreeStorage(std::vector<T>& values) {
    std::vector<T>().swap(values);
}

// A whole file's bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Output callback for stb_image_write; context is the vector EncodeToPNG passes in. Appending
// keeps the bytes in order however many calls deliver them.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

static_assert(sizeof(Color32) == 4, "pixels are laid out as four bytes r, g, b, a");

// Texture

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) { }

// The Object base is still alive at this point, so the instance id can be read to tell the
// back-end which copy to release.
Texture::~Texture() { Graphics::OnTextureReleased(GetInstanceID()); }

// Raises the version even when the size stays the same, because callers replace the content along
// with it.
void Texture::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    BumpVersion();
}

// Texture2D

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain: no mip levels are kept*/)
    : Texture({}, AtLeastOne(width, "width"), AtLeastOne(height, "height")), format_(format) {
    // this-> reaches the accessors, which hold the corrected sizes; the parameters of the same
    // names may still be below 1.
    pixels_.assign(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Color32(0, 0, 0, 0));
}

std::unique_ptr<Texture2D> Texture2D::FromPng(std::span<const std::uint8_t> bytes, std::string name) {
    // The 1 by 1 size is a placeholder that KeepPng replaces with the size from the PNG header.
    auto texture = std::make_unique<Texture2D>(1, 1);
    if (!texture->KeepPng(bytes)) {
        Log::Warning("Texture2D: '" + name + "' is not a PNG image that can be read");
        return nullptr;
    }
    texture->SetName(std::move(name));
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        Log::Warning("Texture2D: cannot open '" + path + "'");
        return nullptr;
    }
    std::unique_ptr<Texture2D> texture = FromPng(bytes, path);
    if (texture) {
        // the file holds the bytes until the first decode reads them again
        FreeStorage(texture->png_);
        // Set only after FromPng, since KeepPng clears pngFile_. From here on Pixels reads the
        // file instead of png_.
        texture->pngFile_ = path;
    }
    return texture;
}

Texture2D* Texture2D::Load(std::string_view path) {
    // The static's initialiser registers the loader once, on the first call and before
    // Resources::Load needs it.
    static const bool registered = [] {
        Resources::RegisterLoader<Texture2D>([](std::string_view resource) -> std::unique_ptr<Object> {
            const std::filesystem::path file = Resources::FindFile(resource);
            if (file.empty()) return nullptr;
            std::unique_ptr<Texture2D> texture = FromFile(file.string());
            // Names the texture after the last path part: "ui/star" gives "star". Without a slash
            // rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
            if (texture) texture->SetName(std::string(resource.substr(resource.rfind('/') + 1)));
            return texture;
        });
        return true;
    }();
    (void)registered;
    return Resources::Load<Texture2D>(path);
}

// Converts bottom-up coordinates to the top-down storage: in a texture 10 wide and 4 high, (2, 0)
// is row 3, so index 32. Clamping makes reads outside return the nearest edge pixel.
std::size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return static_cast<std::size_t>(height() - 1 - y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
}

bool Texture2D::KeepPng(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0;
    // Checked before any member changes, so refused bytes leave the texture as it was.
    if (!ReadPngLayout(bytes, width, height)) return false;
    png_.assign(bytes.begin(), bytes.end());
    pngFile_.clear();
    FreeStorage(pixels_);
    // Also raises the version, so a newly loaded image is uploaded without a call to Apply.
    SetSize(width, height);
    return true;
}

// Returns the pixels top row first, filling the cache if it is empty. The reference shows whatever
// pixels_ holds later, so do not keep it across DropDecodedPixels, Resize or LoadImage.
const std::vector<Color32>& Texture2D::Pixels() const {
    if (!pixels_.empty()) return pixels_;
    std::vector<std::uint8_t> fromFile;
    const bool read = pngFile_.empty() || ReadFileBytes(pngFile_, fromFile);
    const std::span<const std::uint8_t> png = pngFile_.empty() ? std::span<const std::uint8_t>(png_) : fromFile;
    int width = 0, height = 0;
    // The decoded size must match the recorded one because IndexOf trusts width() and height(). If
    // a 128 by 128 file were replaced by a 64 by 64 one, 4096 pixels would face indices up to
    // 16383.
    if (!read || !DecodePng(png, width, height, pixels_) || width != this->width() || height != this->height()) {
        // the layout was whole but the image data is not, or the file is gone or changed:
        // transparent, and the PNG let go
        Log::Once(LogLevel::Warning, "Texture2D.decode." + std::to_string(GetInstanceID()),
                  read ? "Texture2D: '" + name() + "' is not a PNG image that can be read"
                       : "Texture2D: '" + name() + "' can no longer be read from '" + pngFile_ + "'; it shows transparent");
        pixels_.assign(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height()), Color32(0, 0, 0, 0));
        // With the PNG gone and pixels_ filled, later reads return the transparent pixels and do
        // not try to decode again.
        LetPngGo();
    }
    return pixels_;
}

// Callers must have pixels_ filled already or fill it straight afterwards, as Fill and Resize do;
// otherwise the image has no source left.
void Texture2D::LetPngGo() const {
    FreeStorage(png_);
    std::string().swap(pngFile_);
}

std::vector<Color32>& Texture2D::WritablePixels() {
    // Decoding has to come first: it needs the PNG that the next line frees, and a write to one
    // pixel must keep the others.
    Pixels();
    LetPngGo();
    return pixels_;
}

bool Texture2D::DropDecodedPixels() const {
    // Refuses when no PNG is held, as the pixels are then the only copy, and when nothing is
    // decoded.
    if ((png_.empty() && pngFile_.empty()) || pixels_.empty()) return false;
    FreeStorage(pixels_);
    return true;
}

Color Texture2D::GetPixel(int x, int y) const { return Color(Pixels()[IndexOf(x, y)]); }
Color32 Texture2D::GetPixel32(int x, int y) const { return Pixels()[IndexOf(x, y)]; }

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    // Tested before WritablePixels, so an ignored write neither decodes the image nor drops its
    // PNG. Without the test, IndexOf would clamp and the write would hit an edge pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    WritablePixels()[IndexOf(x, y)] = color;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    const std::vector<Color32>& pixels = Pixels();
    std::vector<Color32> out(pixels.size());
    for (int y = 0; y < height(); ++y) {
        // The output is bottom-up and the storage top-down: in a 2 by 2 texture, out[0] comes from
        // pixels[2].
        for (int x = 0; x < width(); ++x) out[static_cast<std::size_t>(y * width() + x)] = pixels[IndexOf(x, y)];
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    const std::size_t count = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    // The length is checked before WritablePixels, so a refused call leaves the pixels and the
    // kept PNG alone.
    if (pixels.size() != count) {
        Log::Warning("Texture2D: SetPixels32 of " + std::to_string(pixels.size()) + " pixels on a texture of " +
                     std::to_string(count) + " was refused");
        return;
    }
    std::vector<Color32>& rows = WritablePixels();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) rows[IndexOf(x, y)] = pixels[static_cast<std::size_t>(y * width() + x)];
    }
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    const std::size_t count = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    if (pixels.size() != count) {
        Log::Warning("Texture2D: SetPixels of " + std::to_string(pixels.size()) + " pixels on a texture of " +
                     std::to_string(count) + " was refused");
        return;
    }
    std::vector<Color32>& rows = WritablePixels();
    for (int y = 0; y < height(); ++y) {
        // Same row flip as in SetPixels32, with each colour converted to four bytes on the way.
        for (int x = 0; x < width(); ++x) rows[IndexOf(x, y)] = Color32(pixels[static_cast<std::size_t>(y * width() + x)]);
    }
}

void Texture2D::Fill(const Color32& color) {
    // every pixel is replaced: nothing to decode first
    LetPngGo();
    pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), color);
}

// Both flags are ignored: there are no mip levels to update, and the pixels stay readable.
void Texture2D::Apply(bool, bool) { BumpVersion(); }

bool Texture2D::Resize(int width, int height) {
    if (width < 1 || height < 1) return false;
    // Raises the version, so the cleared image reaches the back-end without Apply; pixels written
    // afterwards still need it.
    SetSize(width, height);
    LetPngGo();
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, 0));
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) { return KeepPng(bytes); }

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // Four channels and a stride of width * 4 bytes match the packed top-down rows. Pixels() only
    // reads, so a kept PNG stays, though its original bytes are not reused.
    int ok = stbi_write_png_to_func(&AppendBytes, &out, width(), height(), 4, Pixels().data(), width() * 4);
    if (!ok) out.clear();
    return out;
}

// RenderTexture

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture({}, AtLeastOne(width, "width"), AtLeastOne(height, "height")), depth_(depth) {}

void RenderTexture::Resize(int width, int height) {
    // A size below 1 is ignored without a log entry, whereas the constructor raises it to 1 and
    // warns.
    if (width < 1 || height < 1) return;
    SetSize(width, height);
}

}  // namespace engine
