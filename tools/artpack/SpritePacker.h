#pragma once
// Trims rasterised sprites to their visible pixels and packs them into power-of-two pages.
// Sprites keep their order within a page; a set that does not fit one page of the largest
// size goes on as many pages as it needs.

#include <cstdint>
#include <string>
#include <vector>

namespace artpack {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
};

struct PackedSprite {
    std::string name;
    int page = 0;
    int x = 0, y = 0;                // trimmed rect in the page, from the page's top-left
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;    // the trimmed rect inside the untrimmed picture, from its top-left
    int fullWidth = 0, fullHeight = 0;
};

struct PackResult {
    std::vector<Image> pages;
    std::vector<PackedSprite> sprites;
};

class SpritePacker {
public:
    static constexpr int kMaxPageSize = 2048;
    static constexpr int kPadding = 2;

    void Add(std::string name, Image picture);
    PackResult Pack() const;

private:
    struct Entry {
        std::string name;
        Image picture;
        int trimX = 0, trimY = 0, trimW = 0, trimH = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace artpack
