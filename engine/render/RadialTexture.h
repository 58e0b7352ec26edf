#pragma once
// Square textures made from a function of the distance to their centre (0 at the centre,
// 1 at the middle of each edge): the soft dots and glows of particles and lights.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<Texture2D> MakeRadialTexture(std::string name, int size,
                                             const std::function<Color32(float distance)>& shade);

}  // namespace engine
