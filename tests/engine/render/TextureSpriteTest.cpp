/*
 * Checks textures from pixel access through PNG coding to the quads that sprites are drawn with.
 * PNG textures are validated when loaded but decoded at the first read, and the decoded pixels can
 * be dropped and read again from the bytes or the file until something writes to them. Several
 * tests share one small image with distinct pixels, and libpng is used directly to write layouts
 * to decode. Pixel access counts rows from the bottom while rowsTopDown() and the PNG writer count
 * from the top, so tests convert between the two. The last test renders sliced and tiled sprites
 * and measures the vertices in world units.
 */
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <functional>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace render_test {
namespace {

TEST(Texture2D, PixelsCountRowsFromTheBottomAndRefuseWrongSizes) {
    engine::Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel32(0, 0), engine::Color32(0, 0, 0, 0));
    texture.SetPixel32(0, 0, {255, 0, 0, 255});   // bottom-left
    texture.SetPixel(2, 1, engine::Color::blue());  // top-right
    texture.SetPixel32(7, 7, {1, 1, 1, 1});        // outside: ignored
    // A pixel (x, y) lands at (height - 1 - y) * width + x in the top-down rows. With 3 x 2
    // pixels, (0, 0) gives 1 * 3 + 0 = 3 and (2, 1) gives 0 * 3 + 2 = 2.
    EXPECT_EQ(texture.rowsTopDown()[3], engine::Color32(255, 0, 0, 255));  // second image row, first pixel
    EXPECT_EQ(texture.rowsTopDown()[2], engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(texture.GetPixel32(-5, 9), texture.GetPixel32(0, 1));  // reads clamp
    auto pixels = texture.GetPixels32();
    EXPECT_EQ(pixels[0], engine::Color32(255, 0, 0, 255));  // bottom row first
    engine::LogCapture log;
    // The texture needs 3 * 2 = 6 pixels, so 5 are refused as a whole and the red corner stays.
    texture.SetPixels32(std::vector<engine::Color32>(5));
    EXPECT_EQ(texture.GetPixel32(0, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_TRUE(log.Contains("refused"));

    std::uint64_t version = texture.version();
    texture.Apply();
    // Apply must raise the version, the number that tells whether the texture has changed.
    EXPECT_GT(texture.version(), version);
    EXPECT_FALSE(texture.Resize(0, 4));
    EXPECT_TRUE(texture.Resize(4, 4));
    // 4 * 4 pixels of 4 bytes each.
    EXPECT_EQ(texture.runtimeMemorySize(), 64);
}

TEST(Texture2D, PngBytesRoundTripAndBadBytesLeaveTheTextureAlone) {
    engine::Texture2D source(2, 2);
    // The colour sits off the diagonal with four different channel values, so swapped channels, a
    // flipped row or lost alpha would each show after the round trip.
    source.SetPixel32(1, 0, {10, 20, 30, 40});
    auto png = source.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    engine::Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 2);
    EXPECT_EQ(loaded.GetPixel32(1, 0), engine::Color32(10, 20, 30, 40));
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    engine::LogCapture log;
    // Loading into an existing texture reports failure by its result and keeps the earlier 2 x 2
    // image, while FromPng has no texture to keep and gives null.
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_EQ(loaded.width(), 2);
    EXPECT_EQ(engine::Texture2D::FromPng(junk, "junk"), nullptr);
    EXPECT_TRUE(log.Contains("junk"));
}

// A 5 x 3 texture whose pixels all differ, as PNG bytes.
std::vector<std::uint8_t> DistinctPng(std::vector<engine::Color32>& pixels) {
    // Red tells the column and green the row, so a mirrored, flipped or shifted decode cannot
    // compare equal. The last pixel, (4, 2), is {160, 140, 9, 249}. The pixels are handed back
    // bottom row first, so (x, y) is at y * 5 + x.
    engine::Texture2D source(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            source.SetPixel32(x, y, {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(70 * y), 9, static_cast<std::uint8_t>(255 - x - y)});
        }
    }
    pixels = source.GetPixels32();
    return source.EncodeToPNG();
}

// Follows one texture through its states: undecoded, decoded by a read, dropped, decoded again by
// a read, and finally written to. Dropping succeeds only while the decoded pixels can be had again
// from the PNG.
TEST(Texture2D, APngKeepsItsSizeUndecodedAndReadsTheSamePixelsAfterADrop) {
    std::vector<engine::Color32> original;
    const std::vector<std::uint8_t> png = DistinctPng(original);
    auto texture = engine::Texture2D::FromPng(png, "distinct");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_EQ(texture->runtimeMemorySize(), 5 * 3 * 4);
    // Size and memory use are known by now, and asking for them must not have caused a decode.
    EXPECT_FALSE(texture->pixelsInMemory()) << "nothing read yet";
    EXPECT_FALSE(texture->DropDecodedPixels());

    EXPECT_EQ(texture->GetPixels32(), original);
    EXPECT_TRUE(texture->pixelsInMemory());
    // A drop only frees memory, so the version must not move as it does for Apply.
    const std::uint64_t version = texture->version();
    ASSERT_TRUE(texture->DropDecodedPixels());
    EXPECT_FALSE(texture->pixelsInMemory());
    EXPECT_EQ(texture->version(), version) << "what the back-end shows has not changed";
    // A read of one pixel must bring back the whole image as well; (4, 2) is index 2 * 5 + 4 = 14.
    EXPECT_EQ(texture->GetPixel32(4, 2), original[14]);
    EXPECT_EQ(texture->GetPixels32(), original);

    // once written, the pixels are the texture's own and stay
    texture->SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_FALSE(texture->DropDecodedPixels());
    EXPECT_EQ(texture->GetPixel32(0, 0), engine::Color32(1, 2, 3, 4));
    // The write changes one pixel of the decoded image, so its neighbour still has the PNG's
    // value.
    EXPECT_EQ(texture->GetPixel32(1, 0), original[1]);

    // LoadImage is lazy the same way, and a texture made from scratch has nothing to drop
    engine::Texture2D loaded(1, 1);
    EXPECT_FALSE(loaded.DropDecodedPixels());
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_FALSE(loaded.pixelsInMemory());
    EXPECT_EQ(loaded.GetPixels32(), original);
}

TEST(Texture2D, ADamagedPngIsRefusedAtLoadAndOneThatFailsToDecodeReadsTransparent) {
    std::vector<engine::Color32> original;
    const std::vector<std::uint8_t> png = DistinctPng(original);
    // Cut in the middle, so the signature and header are whole but the chunks after them are not.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::uint8_t> flipped = png;
    // Skips the 8 signature bytes and the 25 of the header chunk (length 4, type 4, data 13,
    // checksum 4). Of the 10 that follow, 8 are the next chunk's length and type, so the third
    // byte of its data changes. The checksum catches this without decompressing anything.
    flipped[8 + 25 + 10] ^= 0x40;  // inside the image data chunk after the header: its checksum no longer matches
    std::vector<std::uint8_t> noSignature = png;
    noSignature[1] = 'Q';
    // The closing IEND chunk has no data, so it is exactly 12 bytes: length, type and checksum.
    std::vector<std::uint8_t> noEnd(png.begin(), png.end() - 12);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"empty", {}}, {"junk", {1, 2, 3, 4, 5}}, {"truncated", truncated},
                 {"flipped", flipped}, {"signature", noSignature}, {"no-end", noEnd}};
    // Every damaged input goes through both ways of loading: FromPng must give null and log the
    // name, and LoadImage must fail without touching the size or pixels of the texture it was
    // called on.
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(engine::Texture2D::FromPng(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(std::string("'") + c.name + "' is not a PNG image that can be read")) << c.name;
        engine::Texture2D kept(2, 1);
        kept.SetPixel32(1, 0, {7, 7, 7, 7});
        EXPECT_FALSE(kept.LoadImage(c.bytes)) << c.name;
        EXPECT_EQ(kept.width(), 2) << c.name;
        EXPECT_EQ(kept.GetPixel32(1, 0), engine::Color32(7, 7, 7, 7)) << c.name;
    }

    // every chunk whole and checked, but the image data is not a compressed stream: the size
    // stands, the pixels read transparent, and it is told once
    const std::vector<std::uint8_t> undecodable{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66,
        0x1a, 0x00, 0x00, 0x00, 0x04, 0x49, 0x44, 0x41, 0x54, 0x01, 0x02, 0x03, 0x04, 0x7d, 0x5b, 0xc3,
        0xd6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    engine::LogCapture log;
    auto texture = engine::Texture2D::FromPng(undecodable, "undecodable");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixels32(), std::vector<engine::Color32>(6, engine::Color32(0, 0, 0, 0)));
    // The transparent pixels replace the image for good. If they could be dropped, the next read
    // would decode again and warn a second time, which the count below rules out.
    EXPECT_FALSE(texture->DropDecodedPixels());
    EXPECT_EQ(texture->GetPixel32(2, 1), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'undecodable' is not a PNG image that can be read"));
}

// A PNG of the given layout written by libpng: `channels` samples of `depth` bits a pixel,
// from 8-bit RGBA rows top-down (a 16-bit sample repeats its byte, an RGB one drops alpha).
std::vector<std::uint8_t> WritePng(const std::vector<engine::Color32>& rows, int width, int height, int colorType,
                                   int depth, int interlace) {
    std::vector<std::uint8_t> out;
    // One buffer for each row, sized up front so that the row pointers taken later stay valid. All
    // the vectors are made before setjmp, so a jump back from libpng skips no destructor.
    std::vector<std::vector<png_byte>> lines(static_cast<std::size_t>(height));
    std::vector<png_bytep> starts(static_cast<std::size_t>(height));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler of its own, the writer reports a failure by jumping back here. Neither
    // png nor info is changed after this point, so both still hold their values for the clean-up,
    // and the caller sees an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            // The pointer given to png_set_write_fn comes back here; it is &out, which gathers the
            // file in memory piece by piece.
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth, colorType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Only the RGB and RGBA colour types are laid out rightly here; any other type would be given
    // four samples a pixel.
    const int channels = colorType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte>& line = lines[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const engine::Color32& c = rows[static_cast<std::size_t>(y * width + x)];
            const png_byte samples[] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < channels; ++k) {
                // At depth 16 each byte is written twice: 200 becomes 200 * 256 + 200 = 51400,
                // whose high byte is 200 again, so reducing it to 8 bits gives back the exact
                // colour.
                for (int b = 0; b < depth / 8; ++b) line.push_back(samples[k]);
            }
        }
        // Taken only when the row is full, because push_back may move the buffer while it grows.
        starts[static_cast<std::size_t>(y)] = line.data();
    }
    png_write_info(png, info);
    // Takes the complete image and makes the passes of an interlaced one itself, which is why
    // whole rows are prepared first.
    png_write_image(png, starts.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(Texture2D, EveryPngLayoutDecodesToTheSamePixels) {
    std::vector<engine::Color32> original;
    // Called for the pixels alone; the PNG it returns is not needed, since WritePng makes the
    // files here.
    DistinctPng(original);
    engine::Texture2D reference(5, 3);
    reference.SetPixels32(original);
    // The pixels come bottom row first and WritePng wants the top row first; passing them through
    // a texture turns them round.
    const std::vector<engine::Color32> rows = reference.rowsTopDown();
    std::vector<engine::Color32> opaque = rows;
    // An RGB file carries no alpha, so its pixels must decode as fully opaque whatever alpha the
    // source had.
    for (engine::Color32& c : opaque) c.a = 255;
    const struct {
        const char* name;
        int colorType, depth, interlace;
        // A reference to rows or opaque, both of which outlive the table.
        const std::vector<engine::Color32>& expected;
    } cases[] = {
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE, rows},
        {"rgba8-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7, rows},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, PNG_INTERLACE_NONE, rows},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, opaque},
        {"rgb8-interlaced", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7, opaque},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> png = WritePng(rows, 5, 3, c.colorType, c.depth, c.interlace);
        ASSERT_FALSE(png.empty()) << c.name;
        auto texture = engine::Texture2D::FromPng(png, c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->rowsTopDown(), c.expected) << c.name;
        // read again after a drop: the same pixels
        ASSERT_TRUE(texture->DropDecodedPixels()) << c.name;
        EXPECT_EQ(texture->rowsTopDown(), c.expected) << c.name;
    }
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream truncates an existing file and closes at the end of the statement, so a
    // texture can read the complete file right after. Binary mode keeps the bytes as they are.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A texture from a file keeps only its path: the file is read again on each decode, so what
// happens to the file afterwards shows then, and never as a crash.
TEST(Texture2D, APngFileIsCheckedAtLoadAndReadAgainOnEachDecode) {
    const testing_support::TempFolder folder("texture-file");
    std::vector<engine::Color32> original;
    const std::vector<std::uint8_t> png = DistinctPng(original);
    const std::string file = (folder / "sheet.png").string();
    WriteFile(file, png);

    std::vector<std::uint8_t> damaged = png;
    // The same byte of image data as in the damaged PNG test, so the checksum must reject the file
    // at load.
    damaged[8 + 25 + 10] ^= 0x40;
    WriteFile(folder / "damaged.png", damaged);
    {
        engine::LogCapture log;
        EXPECT_EQ(engine::Texture2D::FromFile((folder / "damaged.png").string()), nullptr);
        EXPECT_EQ(engine::Texture2D::FromFile((folder / "absent.png").string()), nullptr);
        EXPECT_TRUE(log.Contains("damaged.png' is not a PNG image that can be read"));
        EXPECT_TRUE(log.Contains("cannot open"));
    }

    auto texture = engine::Texture2D::FromFile(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_FALSE(texture->pixelsInMemory());
    EXPECT_EQ(texture->GetPixels32(), original);
    // Without this drop the texture would go on answering from memory, and the replaced file below
    // would not be seen.
    ASSERT_TRUE(texture->DropDecodedPixels());

    // the same size and other pixels: the next decode shows the file as it is now
    std::vector<engine::Color32> other(original.rbegin(), original.rend());
    engine::Texture2D replacement(5, 3);
    replacement.SetPixels32(other);
    WriteFile(file, replacement.EncodeToPNG());
    EXPECT_EQ(texture->GetPixels32(), other);
    ASSERT_TRUE(texture->DropDecodedPixels());

    // Ways in which the file can go bad between a good load and the first decode. The last two
    // leave a file in place that either has 2 x 2 pixels instead of 5 x 3 or fails its checksum.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {{"gone", [&] { std::filesystem::remove(file); }},
                 {"another size", [&] { WriteFile(file, engine::Texture2D(2, 2).EncodeToPNG()); }},
                 {"damaged", [&] { WriteFile(file, damaged); }}};
    for (const auto& c : cases) {
        // The previous case removed or overwrote the file, so each one starts from the good image.
        WriteFile(file, png);
        auto loaded = engine::Texture2D::FromFile(file);
        ASSERT_NE(loaded, nullptr) << c.name;
        c.change();
        engine::LogCapture log;
        // The size read at load stands, so 5 * 3 = 15 transparent pixels are expected even when
        // the file now holds 4.
        EXPECT_EQ(loaded->GetPixels32(), std::vector<engine::Color32>(15, engine::Color32(0, 0, 0, 0))) << c.name;
        EXPECT_FALSE(loaded->DropDecodedPixels()) << c.name << ": the transparent pixels are all it has";
        EXPECT_EQ(loaded->GetPixel32(4, 2), engine::Color32(0, 0, 0, 0)) << c.name;
        // One warning for the three calls above: the failed decode is not tried again.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(log.Contains("sheet.png")) << c.name;
        EXPECT_EQ(loaded->width(), 5) << c.name;
    }
}

// The local x extents and uv columns of the quads a sprite renderer drew (100 px a unit).
struct Column {
    // Left and right edge in units from the middle of the screen, each with the u coordinate at
    // that edge.
    float x0, x1, u0, u1;
};

// Reads the first pass of the latest rendering and gives one entry for each different horizontal
// extent, in drawing order. It relies on a 1280 pixel wide target at 100 pixels a unit: a vertex
// at x = 440 becomes (440 - 640) / 100 = -2.
std::vector<Column> Columns(const engine::NullBackend& backend) {
    std::vector<Column> out;
    const auto& v = backend.passes()[0].list.vertices;
    // Four vertices make a quad, and the first two are its left and right corners on one edge.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        Column c{(v[i].x - 640.0f) / 100.0f, (v[i + 1].x - 640.0f) / 100.0f, v[i].u, v[i + 1].u};
        bool seen = false;
        // Quads above one another have the same extents, so the nine of a sliced sprite come down
        // to three columns; the u values are those of the first quad met.
        for (const Column& o : out) seen = seen || (o.x0 == c.x0 && o.x1 == c.x1);
        if (!seen) out.push_back(c);
    }
    return out;
}

TEST_F(RenderFixture, SlicedSpritesKeepTheirBordersAndTiledOnesCutTheLastTile) {
    engine::NullBackend* backend = InstallNullBackend(1280, 720);
    // An orthographic size of 3.6 is half the height in units, so 720 pixels cover 7.2 units.
    MakeCamera("Camera", {0, 0, -10}, 3.6f);  // 100 pixels a unit
    // a 10 x 10 pixel sprite, 10 pixels a unit, 2-pixel borders all round
    auto texture = std::make_unique<engine::Texture2D>(10, 10);
    // The sprite is 1 unit wide and each border takes 0.2 of it. The sprite and its texture are
    // held here until the end of the test, past both renderings.
    auto sprite = engine::Sprite::Create(texture.get(), {}, {0.5f, 0.5f}, 10.0f, {2, 2, 2, 2});
    engine::SpriteRenderer* panel = MakeSprite("panel", sprite.get(), {});
    panel->SetDrawMode(engine::SpriteDrawMode::Sliced);
    panel->SetSize({4.0f, 2.0f});
    engine::Graphics::Render();
    // Three columns by three rows. Stretched to 4 units the panel runs from -2 to 2, and only the
    // middle column, from -1.8 to 1.8, takes up the extra width.
    ASSERT_EQ(backend->passes()[0].list.vertices.size(), 9u * 4u);
    auto columns = Columns(*backend);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_FLOAT_EQ(columns[0].x0, -2.0f);
    EXPECT_FLOAT_EQ(columns[0].x1, -1.8f);  // the 2-pixel border stays 0.2 units
    EXPECT_FLOAT_EQ(columns[1].x1, 1.8f);
    EXPECT_FLOAT_EQ(columns[0].u1, 0.2f);
    EXPECT_FLOAT_EQ(columns[2].u0, 0.8f);

    panel->SetDrawMode(engine::SpriteDrawMode::Tiled);
    // Tiles are 1 unit wide and start at -1.25, so they run to -0.25, to 0.75 and then to the edge
    // at 1.25. The last one has 0.5 units left and stops at u = 0.5 instead of being squeezed. One
    // unit of height is a single row, hence three quads.
    panel->SetSize({2.5f, 1.0f});
    engine::Graphics::Render();
    columns = Columns(*backend);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_FLOAT_EQ(columns[2].x0, 0.75f);
    EXPECT_FLOAT_EQ(columns[2].x1, 1.25f);
    EXPECT_FLOAT_EQ(columns[2].u1, 0.5f);  // the last tile shows half the sprite
    EXPECT_EQ(backend->passes()[0].list.vertices.size(), 3u * 4u);
}

}  // namespace
}  // namespace render_test
