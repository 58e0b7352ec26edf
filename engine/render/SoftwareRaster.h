#pragma once
// SoftwareRaster: fills draw-list geometry straight into RGBA pixels in memory, as SDL's
// software renderer would draw it (nearest texel, vertex colours times the texture, its
// blend modes), without its triangle setup or its limits: any size, any orientation, texture
// coordinates clamped to the texture's edges.
//
// Pixels are covered when their centres lie inside (an edge shared by two triangles covers
// each pixel once), inside the clip rectangle. The target and the texels belong to the
// caller and must outlive the calls. Main thread only (scratch state).

#include <cstdint>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class RasterBlend { Blend, Add, Multiply };

struct RasterTarget {
    Color32* pixels = nullptr;
    int pitch = 0;  // pixels a row
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // half-open
};

// null texels: untextured (vertex colours alone)
struct RasterTexture {
    const Color32* texels = nullptr;
    int width = 1;
    int height = 1;
};

// An upright quad's pixel box, left to right and top to bottom, with the texture coordinates
// at those edges (a mirrored quad's run the other way).
struct UprightBox {
    float xl, xr, yt, yb;
    float ul, ur, vt, vb;
};
// The box of a quad as DrawBuilder::AddQuad lays it down (bottom-left, bottom-right,
// top-right, top-left) when it stands upright with one tint; false for any other quad.
bool UprightBoxOf(const DrawVertex* quad, UprightBox& out);

class SoftwareRaster {
public:
    void SetTarget(const RasterTarget& target) { target_ = target; }

    // Quads that stand upright with one tint (UprightBoxOf): the common sprite, filled a row
    // of texel columns at a time. False (nothing drawn) for any other quad.
    bool FillUprightQuad(const DrawVertex* quad, const RasterTexture& texture, RasterBlend blend);
    // Any triangle, its colours and texture coordinates interpolated across it.
    void FillTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const RasterTexture& texture,
                      RasterBlend blend);
    // Any quad as DrawBuilder::AddQuad lays it down: the triangles a b c and a c d, filled as
    // one shape when they make a parallelogram with one affine texture and colour map.
    void FillQuad(const DrawVertex* quad, const RasterTexture& texture, RasterBlend blend);

private:
    // a convex shape of three or four corners; texture and colours from its first three
    void FillConvex(const DrawVertex* const* corners, int count, const RasterTexture& texture, RasterBlend blend);

    RasterTarget target_;
    std::vector<int> columns_;
};

}  // namespace engine
