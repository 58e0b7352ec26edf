#pragma once
// TextureScale: resamples a texture's pixels with a point, bilinear or box-average filter,
// the target rows split between worker threads (each writes its own rows; the source is
// only read). The only code of the game that runs on other threads. Main thread only.

#include <memory>

#include "engine/render/Texture.h"

enum class ScaleFilterMode { Point = 0, Bilinear = 1, Average = 2 };

class TextureScale {
public:
    // A copy of the texture scaled by `scale` (sizes rounded half to even, at least 1), with
    // its name; point filtering for Point, bilinear otherwise. None for no texture. A scale
    // that is not a positive number, or a size beyond 8192 a side, is logged once and the
    // copy keeps the texture's size.
    static std::unique_ptr<engine::Texture2D> Run(std::unique_ptr<engine::Texture2D> texture, float scale,
                                                  ScaleFilterMode filterMode);
    // Scales the texture in place; a size below 1 or beyond 8192 a side is logged once and
    // leaves the texture as it is.
    static void Run(engine::Texture2D& texture, int newWidth, int newHeight, ScaleFilterMode filterMode);
    static void ThreadedScale(engine::Texture2D& texture, int newWidth, int newHeight, ScaleFilterMode filterMode);
};
