/*
 * Resamples a texture by copying its pixels into float colours, computing the target pixels from
 * them and writing the result back into the same texture. Both Run overloads lead to
 * ThreadedScale, which checks the size, fills a Job and hands out bands of rows to ScaleRows. The
 * threads share that Job without locks, because the source is only read and the bands do not
 * overlap. They are joined before the texture is changed.
 */
#include "core/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace {

using engine::Color;

// The largest side a scaled texture may have, far above any texture the game draws: a size
// beyond it (a scale that is not a number, infinite or absurd) is refused, not allocated.
constexpr double kMaxSide = 8192.0;

// Takes doubles so that a size too large for int can be tested before it is cast. A NaN fails the
// comparisons and is refused as well.
bool SizeAllowed(double width, double height) { return width >= 1.0 && height >= 1.0 && width <= kMaxSide && height <= kMaxSide; }

// What the threads share for one scaling: w and h are the source size, w2 and h2 the target size,
// and the ratios are the source step per target pixel. The vectors belong to ThreadedScale, so a
// Job must not outlive that call.
struct Job {
    const std::vector<Color>* source;
    std::vector<Color>* target;
    int w, h, w2, h2;
    float ratioX, ratioY;
    ScaleFilterMode mode;
};

// Source pixel (x, y), bottom row first.
const Color& At(const Job& job, int x, int y) { return (*job.source)[static_cast<std::size_t>(y) * job.w + x]; }

Color Lerp(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// Fills the target rows from start up to, but not including, end. Calls may run at the same time
// as long as their row ranges do not overlap.
void ScaleRows(const Job& job, int start, int end) {
    for (int y = start; y < end; ++y) {
        for (int x = 0; x < job.w2; ++x) {
            Color out;
            switch (job.mode) {
                case ScaleFilterMode::Point:
                    // The cast drops the fraction: from 4 columns to 2 the ratio is 2, so columns
                    // 0 and 2 are taken.
                    out = At(job, static_cast<int>(job.ratioX * static_cast<float>(x)), static_cast<int>(job.ratioY * static_cast<float>(y)));
                    break;
                case ScaleFilterMode::Bilinear: {
                    const float fx = job.ratioX * static_cast<float>(x);
                    const float fy = job.ratioY * static_cast<float>(y);
                    const int x0 = static_cast<int>(std::floor(fx));
                    const int y0 = static_cast<int>(std::floor(fy));
                    // The limit matters for a source one pixel wide or high: x0 is 0 there, and x0
                    // + 1 would lie outside the row.
                    const int x1 = std::min(x0 + 1, job.w - 1);
                    const int y1 = std::min(y0 + 1, job.h - 1);
                    const float tx = fx - static_cast<float>(x0);
                    const float ty = fy - static_cast<float>(y0);
                    out = Lerp(Lerp(At(job, x0, y0), At(job, x1, y0), tx), Lerp(At(job, x0, y1), At(job, x1, y1), tx), ty);
                    break;
                }
                case ScaleFilterMode::Average: {
                    // The box is centred on the target pixel's scaled position, is one ratio wide
                    // and is cut at the source's edges. From 4 columns to 2 the ratio is 2: x = 1
                    // has its centre at 2 and averages columns 1 and 2, while x = 0 has its centre
                    // at 0 and keeps only column 0.
                    const float cy = static_cast<float>(y) / static_cast<float>(job.h2) * static_cast<float>(job.h);
                    const float cx = static_cast<float>(x) / static_cast<float>(job.w2) * static_cast<float>(job.w);
                    const int y0 = std::max(static_cast<int>(std::floor(cy - job.ratioY / 2)), 0);
                    const int y1 = std::min(static_cast<int>(std::ceil(cy + job.ratioY / 2)), job.h);
                    const int x0 = std::max(static_cast<int>(std::floor(cx - job.ratioX / 2)), 0);
                    const int x1 = std::min(static_cast<int>(std::ceil(cx + job.ratioX / 2)), job.w);
                    float r = 0, g = 0, b = 0, a = 0;
                    int count = 0;
                    for (int sy = y0; sy < y1; ++sy) {
                        for (int sx = x0; sx < x1; ++sx) {
                            const Color& c = At(job, sx, sy);
                            r += c.r;
                            g += c.g;
                            b += c.b;
                            a += c.a;
                            ++count;
                        }
                    }
                    if (count > 0) out = Color(r / count, g / count, b / count, a / count);
                    break;
                }
            }
            (*job.target)[static_cast<std::size_t>(y) * job.w2 + x] = out;
        }
    }
}

}  // namespace

std::unique_ptr<engine::Texture2D> TextureScale::Run(std::unique_ptr<engine::Texture2D> texture, float scale,
                                                     ScaleFilterMode filterMode) {
    if (!texture) return nullptr;
    auto copy = std::make_unique<engine::Texture2D>(texture->width(), texture->height());
    copy->SetName(texture->name());
    copy->SetWrapMode(engine::TextureWrapMode::Clamp);
    copy->SetFilterMode(filterMode == ScaleFilterMode::Point ? engine::FilterMode::Point : engine::FilterMode::Bilinear);
    copy->SetPixels32(texture->GetPixels32());
    // The name and pixels are already copied, so the input can be freed before scaling allocates
    // its float buffers.
    texture.reset();
    // Must come before the sizes are computed: std::max(1.0, NaN) is 1.0, so a NaN or negative
    // scale would otherwise shrink the picture to a single pixel.
    if (!std::isfinite(scale) || scale <= 0.0f) {
        engine::Log::Once(engine::LogLevel::Error, "TextureScale.scale:" + copy->name(),
                          "TextureScale: '" + copy->name() + "' cannot be scaled by " + std::to_string(scale) + "; kept at its size");
        return copy;
    }
    // A width of 5 at scale 0.5 gives 2.5 and rounds to 2; a width of 7 gives 3.5 and rounds to 4.
    // The result stays a double until SizeAllowed has passed it, since casting a value beyond
    // int's range is undefined.
    const double width = std::max(1.0, static_cast<double>(std::nearbyint(static_cast<float>(copy->width()) * scale)));
    const double height = std::max(1.0, static_cast<double>(std::nearbyint(static_cast<float>(copy->height()) * scale)));
    if (!SizeAllowed(width, height)) {
        engine::Log::Once(engine::LogLevel::Error, "TextureScale.scale:" + copy->name(),
                          "TextureScale: '" + copy->name() + "' scaled by " + std::to_string(scale) + " would be too large; kept at its size");
        return copy;
    }
    ThreadedScale(*copy, static_cast<int>(width), static_cast<int>(height), filterMode);
    return copy;
}

void TextureScale::Run(engine::Texture2D& texture, int newWidth, int newHeight, ScaleFilterMode filterMode) {
    ThreadedScale(texture, newWidth, newHeight, filterMode);
}

void TextureScale::ThreadedScale(engine::Texture2D& texture, int newWidth, int newHeight, ScaleFilterMode filterMode) {
    if (!SizeAllowed(newWidth, newHeight)) {
        engine::Log::Once(engine::LogLevel::Error, "TextureScale.size:" + texture.name(),
                          "TextureScale: '" + texture.name() + "' cannot be scaled to " + std::to_string(newWidth) + " x " +
                              std::to_string(newHeight) + "; left as it is");
        return;
    }
    std::vector<Color> source;
    source.reserve(static_cast<std::size_t>(texture.width()) * texture.height());
    for (const engine::Color32& pixel : texture.GetPixels32()) source.push_back(Color(pixel));
    std::vector<Color> target(static_cast<std::size_t>(newWidth) * newHeight);

    Job job{&source, &target, texture.width(), texture.height(), newWidth, newHeight, 0, 0, filterMode};
    // Bilinear steps over side - 1, so the right and upper neighbours stay inside the source: from
    // 4 columns to 2 the ratio is 1.5, and x = 1 mixes columns 1 and 2 equally.
    if (filterMode == ScaleFilterMode::Bilinear) {
        job.ratioX = static_cast<float>(job.w - 1) / static_cast<float>(newWidth);
        job.ratioY = static_cast<float>(job.h - 1) / static_cast<float>(newHeight);
    } else {
        job.ratioX = static_cast<float>(job.w) / static_cast<float>(newWidth);
        job.ratioY = static_cast<float>(job.h) / static_cast<float>(newHeight);
    }

    // hardware_concurrency may return 0, which becomes 1 here. The limit of newHeight gives each
    // thread at least one row.
    const int cores = std::max(1, std::min(static_cast<int>(std::thread::hardware_concurrency()), newHeight));
    const int slice = newHeight / cores;
    std::vector<std::thread> workers;
    for (int k = 0; k + 1 < cores; ++k) workers.emplace_back(ScaleRows, std::cref(job), k * slice, (k + 1) * slice);
    // The calling thread takes the last band together with the rows the division left over: 10
    // rows on 4 cores make slices of 2, so the workers do rows 0 to 5 and this call does 6 to 9.
    ScaleRows(job, (cores - 1) * slice, newHeight);
    // The workers use job, source and target, all locals of this function, so they must end before
    // target is read or the function returns.
    for (std::thread& worker : workers) worker.join();

    // The resize comes first because the new pixels are counted for the new size.
    texture.Resize(newWidth, newHeight);
    std::vector<engine::Color32> pixels;
    pixels.reserve(target.size());
    for (const Color& color : target) pixels.push_back(engine::Color32(color));
    texture.SetPixels32(pixels);
    texture.Apply(false);
}
