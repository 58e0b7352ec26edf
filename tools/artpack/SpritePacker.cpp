/*
 * Gathers named RGBA pictures and lays their visible boxes out on square or oblong pages whose
 * sides are powers of two. Add measures the box once and keeps it beside the pixels; Pack later
 * reads those entries without changing them, so it can be called again after more pictures come
 * in. Pack fills one page at a time: it estimates a size from the summed areas, grows it until
 * stb_rect_pack places the whole set or the largest size is reached, copies the placed pixels, and
 * takes the leftovers on to the next page.
 */
#include "SpritePacker.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace artpack {

namespace {

// The smallest box holding every pixel with some alpha; a fully clear picture keeps one pixel.
void Trim(const Image& picture, int& x, int& y, int& w, int& h) {
    // The bounds start inside out, so the first visible pixel sets all four; maxX still at -1
    // afterwards means none was found.
    int minX = picture.width, minY = picture.height, maxX = -1, maxY = -1;
    for (int row = 0; row < picture.height; ++row) {
        const std::uint8_t* line = picture.rgba.data() + static_cast<size_t>(row) * picture.width * 4;
        for (int col = 0; col < picture.width; ++col) {
            if (line[col * 4 + 3] == 0) continue;
            minX = std::min(minX, col);
            maxX = std::max(maxX, col);
            minY = std::min(minY, row);
            maxY = std::max(maxY, row);
        }
    }
    if (maxX < 0) {
        x = y = 0;
        w = h = 1;
        return;
    }
    x = minX;
    y = minY;
    // Both ends are included, hence the + 1: columns 3 to 7 are 5 wide.
    w = maxX - minX + 1;
    h = maxY - minY + 1;
}

// 102 gives 128, 64 stays 64, and anything below 2 gives 1.
int NextPowerOfTwo(int value) {
    int size = 1;
    while (size < value) size *= 2;
    return size;
}

}  // namespace

void SpritePacker::Add(std::string name, Image picture) {
    Entry entry{std::move(name), std::move(picture)};
    // Measures entry.picture, because the parameter has already been moved from.
    Trim(entry.picture, entry.trimX, entry.trimY, entry.trimW, entry.trimH);
    entries_.push_back(std::move(entry));
}

PackResult SpritePacker::Pack() const {
    PackResult result;
    std::vector<size_t> waiting(entries_.size());
    for (size_t i = 0; i < waiting.size(); ++i) waiting[i] = i;

    while (!waiting.empty()) {
        long area = 0;
        int widest = 1, tallest = 1;
        for (size_t index : waiting) {
            const Entry& e = entries_[index];
            area += static_cast<long>(e.trimW + kPadding) * (e.trimH + kPadding);
            widest = std::max(widest, e.trimW + kPadding);
            tallest = std::max(tallest, e.trimH + kPadding);
        }
        int width = std::min(kMaxPageSize, NextPowerOfTwo(widest));
        int height = std::min(kMaxPageSize, NextPowerOfTwo(tallest));
        // Area is a lower bound: ten cells of 64x64 need 40960, so 64x64 grows through 128x64,
        // 128x128 and 256x128 to 256x256. Enough area can still fail to fit, which the trial
        // packing below finds out.
        while (static_cast<long>(width) * height < area && (width < kMaxPageSize || height < kMaxPageSize)) {
            if (width <= height && width < kMaxPageSize) width *= 2; else height *= 2;
        }

        std::vector<stbrp_rect> rects;
        std::vector<stbrp_node> nodes;
        for (;;) {
            // Rebuilt for each trial, since stb_rect_pack writes its results into the rects.
            rects.assign(waiting.size(), stbrp_rect{});
            for (size_t i = 0; i < waiting.size(); ++i) {
                const Entry& e = entries_[waiting[i]];
                rects[i].id = static_cast<int>(i);
                rects[i].w = std::min(e.trimW + kPadding, kMaxPageSize);
                rects[i].h = std::min(e.trimH + kPadding, kMaxPageSize);
            }
            nodes.assign(static_cast<size_t>(width), stbrp_node{});
            stbrp_context context;
            stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
            const bool all = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
            if (all || (width >= kMaxPageSize && height >= kMaxPageSize)) break;
            if (width <= height) width *= 2; else height *= 2;
        }

        const int pageIndex = static_cast<int>(result.pages.size());
        // Filled with zeros, so padding and unused space stay transparent.
        Image page{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
        std::vector<size_t> left;
        for (const stbrp_rect& rect : rects) {
            const size_t index = waiting[static_cast<size_t>(rect.id)];
            if (!rect.was_packed) {
                left.push_back(index);
                continue;
            }
            const Entry& e = entries_[index];
            for (int row = 0; row < e.trimH; ++row) {
                const std::uint8_t* from = e.picture.rgba.data() +
                    (static_cast<size_t>(e.trimY + row) * e.picture.width + e.trimX) * 4;
                std::uint8_t* to = page.rgba.data() + (static_cast<size_t>(rect.y + row) * width + rect.x) * 4;
                // A picture without width still has a 1x1 box but no pixel to read; its place on
                // the page stays clear.
                if (e.picture.width > 0) std::memcpy(to, from, static_cast<size_t>(e.trimW) * 4);
            }
            result.sprites.push_back({e.name, pageIndex, rect.x, rect.y, e.trimW, e.trimH, e.trimX, e.trimY,
                                      std::max(1, e.picture.width), std::max(1, e.picture.height)});
        }
        result.pages.push_back(std::move(page));
        if (left.size() == waiting.size()) break;  // larger than a page: never placed, never looped on
        waiting = std::move(left);
        // Indices follow the order of Add, so sorting them keeps that order on the next page.
        std::sort(waiting.begin(), waiting.end());
    }
    std::sort(result.sprites.begin(), result.sprites.end(),
              [](const PackedSprite& a, const PackedSprite& b) { return a.name < b.name; });
    return result;
}

}  // namespace artpack
