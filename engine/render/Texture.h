#pragma once
// Texture: an image the renderers draw from. Texture2D's pixels can be read and written at
// any time; the back-end uploads them when it next draws the texture after a change was
// applied. RenderTexture is an image a camera draws into; its pixels live in the back-end and
// are read back with Graphics::ReadPixels.
//
// A Texture2D made from a PNG reads only its layout (size and structure) at once; its pixels
// are decoded on the first read or upload. One made from bytes keeps the bytes; one made from
// a file keeps only the file's path and reads the file again when it decodes (a file gone or
// changed by then reads transparent, told once). While no write has changed the pixels,
// DropDecodedPixels frees them again (a back-end that keeps its own copy does so after
// uploading) and the next read decodes the PNG anew. The first write keeps the decoded pixels
// for good and lets the PNG go.
//
// Ownership: a texture loaded through Resources belongs to the store; one made at run time
// belongs to whoever made it (a std::unique_ptr or std::shared_ptr). Renderers and
// materials hold a Ref<Texture>, which reads absent once the texture is gone. When a
// texture dies, the back-end's copy is released with it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Color32.h"
#include "engine/object/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class TextureFormat { RGBA32, ARGB32 };

class Texture : public Object {
public:
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    // The bytes this texture takes: four per pixel, no mip levels.
    std::int64_t runtimeMemorySize() const { return static_cast<std::int64_t>(width_) * height_ * 4; }

    virtual bool isRenderTarget() const { return false; }
    // Grows whenever the pixels the back-end must show change; the back-end re-uploads then.
    std::uint64_t version() const { return version_; }

protected:
    Texture(std::string name, int width, int height);
    void SetSize(int width, int height);
    void BumpVersion() { ++version_; }

private:
    int width_ = 0;
    int height_ = 0;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    std::uint64_t version_ = 1;
};

class Texture2D final : public Texture {
public:
    // A w x h texture, every pixel transparent black. Sizes below 1 become 1 (logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    // A texture from PNG bytes, or nullptr (logged with the name) when they are not a whole
    // PNG image (a bad signature, header or chunk, a chunk's checksum that does not match, a
    // missing image or end chunk). Nothing is decoded yet.
    static std::unique_ptr<Texture2D> FromPng(std::span<const std::uint8_t> bytes, std::string name = {});
    // The same from a PNG file, refused as FromPng refuses its bytes; only the path is kept.
    static std::unique_ptr<Texture2D> FromFile(const std::string& path);
    // The PNG texture resource at path (Resources); nullptr when missing or not decodable.
    static Texture2D* Load(std::string_view path);

    TextureFormat format() const { return format_; }

    // pixels: x from the left, y from the bottom; coordinates outside are clamped on reads
    // and ignored on writes
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    // every pixel, bottom row first; a span of the wrong length is refused (logged)
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    void Fill(const Color32& color);
    // Changes since the last Apply become visible to drawing.
    void Apply(bool updateMipmaps = false, bool makeNoLongerReadable = false);
    // New size; the pixels become transparent black. False (and unchanged) for a size below 1.
    bool Resize(int width, int height);
    // Replaces size and pixels with a PNG's, decoded on the next read; false and unchanged
    // when the bytes are refused as FromPng refuses them.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // PNG file bytes of the current pixels (applied or not); empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Rows top row first, as image files and back-ends lay them out (decoded if need be).
    const std::vector<Color32>& rowsTopDown() const { return Pixels(); }
    std::vector<Color32>& mutableRowsTopDown() { return WritablePixels(); }

    // Whether the pixels are decoded in memory now.
    bool pixelsInMemory() const { return !pixels_.empty(); }
    // Frees the decoded pixels while the PNG they came from still holds them (nothing was
    // written since); true when they were freed. Reads stay as they were: the next one
    // decodes again.
    bool DropDecodedPixels() const;

private:
    std::size_t IndexOf(int x, int y) const;
    // The pixels, decoded from the PNG first when they are not in memory.
    const std::vector<Color32>& Pixels() const;
    // The same, about to be written: the PNG no longer holds them.
    std::vector<Color32>& WritablePixels();
    bool KeepPng(std::span<const std::uint8_t> bytes);
    // Frees the PNG, in memory or named by its file: the pixels in memory are the only copy.
    void LetPngGo() const;

    TextureFormat format_;
    // empty while only the PNG holds the pixels (mutable: decoding on a read is a cache fill)
    mutable std::vector<Color32> pixels_;
    // the PNG the pixels decode from, while no write has changed them (let go when it does
    // not decode after all): its bytes, or the file that holds them
    mutable std::vector<std::uint8_t> png_;
    mutable std::string pngFile_;
};

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0);

    bool isRenderTarget() const override { return true; }
    int depth() const { return depth_; }
    // New size; what was drawn is lost.
    void Resize(int width, int height);

private:
    int depth_;
};

}  // namespace engine
