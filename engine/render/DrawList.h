#pragma once
// DrawList: the geometry of one pass (one camera, or the screen-space overlays), as the
// back-ends receive it: vertices in target pixels (y down), texture coordinates with v down
// (image rows top first), 8-bit colours, and commands that each draw a run of indices with
// one texture and effect. Consecutive geometry with equal state shares a command (a batch).
// sources lists the renderers in the order they were drawn, for tests and tools.
// Cleared lists keep their room, so a steady frame allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Shader.h"

namespace engine {

class Object;
class Texture;

// Laid out as SDL_Vertex, so the SDL back-end hands the array over as it is.
struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

struct DrawState {
    const Texture* texture = nullptr;  // nullptr: plain vertex colour
    ShaderEffect effect = ShaderEffect::Normal;
    float amount = 0.0f;  // grey-scale amount for ShaderEffect::GrayScale
    bool operator==(const DrawState& o) const {
        return texture == o.texture && effect == o.effect && amount == o.amount;
    }
};

struct DrawCommand {
    DrawState state;
    int firstIndex = 0;
    int indexCount = 0;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;
    std::vector<const Object*> sources;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        sources.clear();
    }
    bool empty() const { return commands.empty(); }
};

// Where a pass draws: the screen (target nullptr) or a render texture, in a viewport of
// target pixels (y down), cleared first when clear is set.
struct PassInfo {
    const class RenderTexture* target = nullptr;
    Rect viewport;
    bool clear = false;
    Color clearColor = Color::black();
};

}  // namespace engine
