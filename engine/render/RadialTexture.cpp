/*
 * Calls shade once per pixel with the distance of the pixel's centre, then applies the finished
 * texture and hands its ownership to the caller.
 */
#include "engine/render/RadialTexture.h"

#include <cmath>

namespace engine {

std::unique_ptr<Texture2D> MakeRadialTexture(std::string name, int size,
                                             const std::function<Color32(float distance)>& shade) {
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->SetName(std::move(name));
    float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half samples pixel centres, keeping the result symmetric: at size 2 the columns
            // lie at -0.5 and 0.5.
            float dx = (static_cast<float>(x) + 0.5f) / s * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / s * 2.0f - 1.0f;
            texture->SetPixel32(x, y, shade(std::sqrt(dx * dx + dy * dy)));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace engine
