/*
 * Turns triangles and quads into rows of pixels and blends them into the target given to
 * SetTarget; before that call the clip rectangle is empty and nothing is drawn. Upright quads in
 * one tint go through FillUprightQuad, which works out texel columns once and reuses them for each
 * row. Other shapes end in FillConvex, which finds a row's ends from edge crossings and passes it
 * to a span filler chosen by texture, tint and blend mode. Both paths round with FirstPixel, so
 * they agree on which centres are covered. The clip rectangle must lie inside the pixel buffer,
 * since writes have no other bounds check.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// a * b / 255 rounded to nearest without a division, for a and b in 0..255. 128 * 255 gives (32640
// + 128) * 257 >> 16 = 128, so multiplying by 255 changes nothing; the largest product still fits
// 32 bits.
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) { return ((a * b + 128u) * 257u) >> 16; }

// SDL's blend modes: blend, add (colour times alpha onto the target, its alpha kept) and
// multiply (target times colour, plus the target times what alpha leaves, its alpha kept).
template <RasterBlend Mode>
[[gnu::always_inline]] inline void Put(Color32& out, std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa) {
    if constexpr (Mode == RasterBlend::Blend) {
        if (sa == 0) return;
        // Opaque colour gives the same bytes as the formula below, without reading the target.
        if (sa == 255) {
            out = Color32(static_cast<std::uint8_t>(sr), static_cast<std::uint8_t>(sg), static_cast<std::uint8_t>(sb), 255);
            return;
        }
        // The two weights sum to 255, so the rounded terms cannot add up to more than 255 and no
        // clamp is needed.
        out.r = static_cast<std::uint8_t>(Mul255(sr, sa) + Mul255(out.r, 255 - sa));
        out.g = static_cast<std::uint8_t>(Mul255(sg, sa) + Mul255(out.g, 255 - sa));
        out.b = static_cast<std::uint8_t>(Mul255(sb, sa) + Mul255(out.b, 255 - sa));
        out.a = static_cast<std::uint8_t>(sa + Mul255(out.a, 255 - sa));
    } else if constexpr (Mode == RasterBlend::Add) {
        if (sa == 0) return;
        // Sums can pass 255 and would wrap in the byte: 200 plus 100 at full alpha is held at 255.
        out.r = static_cast<std::uint8_t>(std::min(255u, out.r + Mul255(sr, sa)));
        out.g = static_cast<std::uint8_t>(std::min(255u, out.g + Mul255(sg, sa)));
        out.b = static_cast<std::uint8_t>(std::min(255u, out.b + Mul255(sb, sa)));
    } else {
        // There is no early exit for alpha 0 here, because the colour still acts: a target of 100
        // under colour 255 and alpha 0 becomes 100 + 100 = 200. That is also why the sums are
        // clamped.
        const std::uint32_t inv = 255 - sa;
        out.r = static_cast<std::uint8_t>(std::min(255u, Mul255(sr, out.r) + Mul255(out.r, inv)));
        out.g = static_cast<std::uint8_t>(std::min(255u, Mul255(sg, out.g) + Mul255(out.g, inv)));
        out.b = static_cast<std::uint8_t>(std::min(255u, Mul255(sb, out.b) + Mul255(out.b, inv)));
    }
}

// Picks the mode at run time for each pixel, for FillUprightQuad; the span fillers have it fixed
// as a template argument.
inline void Put(Color32& out, std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa, RasterBlend blend) {
    switch (blend) {
        case RasterBlend::Blend:
            return Put<RasterBlend::Blend>(out, sr, sg, sb, sa);
        case RasterBlend::Add:
            return Put<RasterBlend::Add>(out, sr, sg, sb, sa);
        case RasterBlend::Multiply:
            return Put<RasterBlend::Multiply>(out, sr, sg, sb, sa);
    }
}

// ceil(value - 0.5) (the first pixel whose centre is at or past value) within [lo, hi];
// far or undefined values land on the bounds instead of overflowing the conversion
inline int FirstPixel(float value, int lo, int hi) {
    // Serves both as the first pixel of a range and as the end past its last, so shapes that meet
    // at an edge neither overlap nor leave a gap. 10.5 gives pixel 10, whose centre is exactly
    // there; 10.6 gives 11.
    const float at = value - 0.5f;
    // Written as a negated test so that NaN lands on lo; a range whose two ends are NaN is then
    // empty.
    if (!(at > static_cast<float>(lo))) return lo;
    if (!(at < static_cast<float>(hi))) return hi;
    const int whole = static_cast<int>(at);  // towards zero: at or below at for positive at
    return whole + (static_cast<float>(whole) < at ? 1 : 0);
}

// Clamps a position in texels to 0..size - 1, with NaN going to 0; size must be at least 1. The
// final min matters for sizes so large that their float form is rounded up.
inline int TexelIndex(float at, int size) {
    if (!(at > 0.0f)) return 0;
    const int index = at < static_cast<float>(size) ? static_cast<int>(at) : size - 1;
    return std::min(index, size - 1);
}

// Rounds an interpolated colour to a byte value: 254.7 gives 255. Rounding in the interpolation
// can carry values slightly outside 0..255, so both ends are clamped, and NaN gives 0.
inline std::uint32_t Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (!(value < 255.0f)) return 255;
    return static_cast<std::uint32_t>(value + 0.5f);
}

// A triangle's edge from its upper end to its lower end, so that two triangles sharing it
// work out the same crossings bit for bit.
struct Edge {
    float x = 0.0f, top = 0.0f, bottom = 0.0f, slope = 0.0f;

    static Edge Between(const DrawVertex& p, const DrawVertex& n) {
        const DrawVertex& upper = p.y <= n.y ? p : n;
        const DrawVertex& lower = p.y <= n.y ? n : p;
        Edge edge;
        edge.x = upper.x;
        edge.top = upper.y;
        edge.bottom = lower.y;
        // A level edge gets slope 0 to avoid dividing by zero; Crosses is false for it at any y,
        // so At is not asked.
        edge.slope = lower.y > upper.y ? (lower.x - upper.x) / (lower.y - upper.y) : 0.0f;
        return edge;
    }
    // Half-open, so a corner lying exactly on a row centre is not counted twice along one side.
    // With one edge ending at 2.5 and the next starting there, only the second crosses 2.5.
    bool Crosses(float y) const { return top <= y && y < bottom; }
    float At(float y) const { return x + (y - top) * slope; }
};

// the attributes interpolated across a triangle: texel column and row, then r, g, b, a
constexpr int kAttributes = 6;

// A row of a triangle: attributes from start, stepping by step a pixel.
template <bool Textured, bool OneTint, RasterBlend Mode>
void Span(Color32* out, int count, const float* start, const float* step, const RasterTexture& texture) {
    float u = start[0], v = start[1], r = start[2], g = start[3], b = start[4], a = start[5];
    // In one tint the four channels are converted once for the row; otherwise the loop converts
    // them for each pixel.
    const std::uint32_t cr = Channel(r), cg = Channel(g), cb = Channel(b), ca = Channel(a);
    for (int i = 0; i < count; ++i, ++out) {
        std::uint32_t sr = OneTint ? cr : Channel(r), sg = OneTint ? cg : Channel(g);
        std::uint32_t sb = OneTint ? cb : Channel(b), sa = OneTint ? ca : Channel(a);
        if constexpr (Textured) {
            // Both indices are clamped at each pixel, so this loop accepts texture coordinates
            // that run off the texture, which TexturedSpan cannot. The row offset is widened
            // before multiplying so that large textures do not overflow int.
            const Color32& t = texture.texels[static_cast<std::ptrdiff_t>(TexelIndex(v, texture.height)) * texture.width +
                                              TexelIndex(u, texture.width)];
            sr = Mul255(t.r, sr);
            sg = Mul255(t.g, sg);
            sb = Mul255(t.b, sb);
            sa = Mul255(t.a, sa);
            u += step[0];
            v += step[1];
        }
        Put<Mode>(*out, sr, sg, sb, sa);
        if constexpr (!OneTint) {
            r += step[2];
            g += step[3];
            b += step[4];
            a += step[5];
        }
    }
}

// The common row, textured in one tint, with texel positions in 16.16 fixed point that stay
// inside the texture along the whole row (no clamping); untinted normal drawing copies opaque
// texels and skips clear ones.
template <RasterBlend Mode, bool Tinted>
void TexturedSpan(Color32* out, int count, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
                  const RasterTexture& texture, const std::uint32_t* tint) {
    const Color32* texels = texture.texels;
    const std::ptrdiff_t width = texture.width;
    for (int i = 0; i < count; ++i, ++out, u += du, v += dv) {
        // The shift drops the 16 fraction bits, leaving the whole texel: 2.75 is stored as 180224,
        // and 180224 >> 16 is 2.
        const Color32 t = texels[static_cast<std::ptrdiff_t>(v >> 16) * width + (u >> 16)];
        if constexpr (Mode == RasterBlend::Blend && !Tinted) {
            if (t.a == 255) {
                *out = t;
                continue;
            }
            if (t.a == 0) continue;
            Put<Mode>(*out, t.r, t.g, t.b, t.a);
        } else if constexpr (Tinted) {
            Put<Mode>(*out, Mul255(t.r, tint[0]), Mul255(t.g, tint[1]), Mul255(t.b, tint[2]), Mul255(t.a, tint[3]));
        } else {
            Put<Mode>(*out, t.r, t.g, t.b, t.a);
        }
    }
}

// The fixed-point row when its texel positions stay inside the texture; false otherwise.
template <RasterBlend Mode>
bool FixedSpan(Color32* out, int count, const float* start, const float* step, const RasterTexture& texture) {
    constexpr float kOne = 65536.0f;
    // A larger side, shifted left by 16, would not fit the signed 32-bit positions.
    if (texture.width > 32767 || texture.height > 32767) return false;
    // The last pixel is count - 1 steps from the first, and positions change linearly, so checking
    // both ends covers the pixels between them.
    const float last = static_cast<float>(count - 1);
    const float u0 = start[0], v0 = start[1], u1 = start[0] + step[0] * last, v1 = start[1] + step[1] * last;
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // NaN fails these comparisons, so the negation sends it to the clamping loop before any
    // conversion to an integer.
    if (!(u0 >= 0.0f && u1 >= 0.0f && v0 >= 0.0f && v1 >= 0.0f && u0 < tw && u1 < tw && v0 < th && v1 < th)) return false;
    const auto u = static_cast<std::int32_t>(u0 * kOne), v = static_cast<std::int32_t>(v0 * kOne);
    // Truncation loses up to 1/65536 of a texel a step, about 0.015 texel after 1000 pixels. That
    // can move the end across a texel boundary, even out of the texture, after the float check has
    // passed.
    const auto du = static_cast<std::int32_t>(step[0] * kOne), dv = static_cast<std::int32_t>(step[1] * kOne);
    // the fixed-point steps are what is read: check their last place exactly
    const std::int64_t uEnd = u + static_cast<std::int64_t>(du) * (count - 1), vEnd = v + static_cast<std::int64_t>(dv) * (count - 1);
    const std::int64_t uLimit = static_cast<std::int64_t>(texture.width) << 16, vLimit = static_cast<std::int64_t>(texture.height) << 16;
    if (uEnd < 0 || vEnd < 0 || uEnd >= uLimit || vEnd >= vLimit) return false;
    const std::uint32_t tint[4] = {Channel(start[2]), Channel(start[3]), Channel(start[4]), Channel(start[5])};
    // Multiplying by 255 changes nothing, so the untinted loop gives the same pixels with less
    // work.
    if (tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255) {
        TexturedSpan<Mode, false>(out, count, u, v, du, dv, texture, tint);
    } else {
        TexturedSpan<Mode, true>(out, count, u, v, du, dv, texture, tint);
    }
    return true;
}

// Chooses the filler once a row, which keeps the texture and tint tests out of the pixel loops.
template <RasterBlend Mode>
void AnySpan(Color32* out, int count, const float* start, const float* step, const RasterTexture& texture, bool oneTint) {
    if (texture.texels) {
        if (oneTint) {
            // FixedSpan decides before it writes, so after false the row is still untouched and
            // Span can draw it whole. It takes one-tint rows only, as it does not step colours.
            if (!FixedSpan<Mode>(out, count, start, step, texture)) Span<true, true, Mode>(out, count, start, step, texture);
        } else {
            Span<true, false, Mode>(out, count, start, step, texture);
        }
    } else if (oneTint) {
        Span<false, true, Mode>(out, count, start, step, texture);
    } else {
        Span<false, false, Mode>(out, count, start, step, texture);
    }
}

}  // namespace

void SoftwareRaster::FillTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                  const RasterTexture& texture, RasterBlend blend) {
    const DrawVertex* corners[3] = {&a, &b, &c};
    FillConvex(corners, 3, texture, blend);
}

void SoftwareRaster::FillQuad(const DrawVertex* q, const RasterTexture& texture, RasterBlend blend) {
    // A parallelogram whose texture coordinates and colours are one affine map (a sprite or a
    // rig's region, turned or sheared) fills as one shape, a row at a time; any other quad as
    // its two triangles.
    constexpr float kPlaces = 1e-3f;  // pixels: the corners of a turned rectangle, each worked out alone
    // In a parallelogram opposite corners have equal sums: (0,0), (10,0), (13,5), (3,5) gives 0 +
    // 13 = 10 + 3 and 0 + 5 = 0 + 5. Positions may be off by the tolerance, but texture
    // coordinates and colours must match exactly, because FillConvex takes them from the first
    // three corners and would ignore a differing fourth.
    const bool parallelogram =
        std::fabs(q[0].x + q[2].x - q[1].x - q[3].x) <= kPlaces && std::fabs(q[0].y + q[2].y - q[1].y - q[3].y) <= kPlaces &&
        q[0].u + q[2].u == q[1].u + q[3].u && q[0].v + q[2].v == q[1].v + q[3].v && q[0].r + q[2].r == q[1].r + q[3].r &&
        q[0].g + q[2].g == q[1].g + q[3].g && q[0].b + q[2].b == q[1].b + q[3].b && q[0].a + q[2].a == q[1].a + q[3].a;
    if (parallelogram) {
        const DrawVertex* corners[4] = {&q[0], &q[1], &q[2], &q[3]};
        FillConvex(corners, 4, texture, blend);
        return;
    }
    // Both triangles contain the diagonal from corner 0 to corner 2 and get identical crossings
    // for it, so blended pixels along it are drawn once.
    FillTriangle(q[0], q[1], q[2], texture, blend);
    FillTriangle(q[0], q[2], q[3], texture, blend);
}

// Fits one linear map per attribute to the first three corners, then fills from the leftmost to
// the rightmost crossing of each row. The corners must go round the shape in order, and only a
// convex shape is a single span per row.
void SoftwareRaster::FillConvex(const DrawVertex* const* corners, int count, const RasterTexture& texture, RasterBlend blend) {
    const DrawVertex& a = *corners[0];
    const DrawVertex& b = *corners[1];
    const DrawVertex& c = *corners[2];
    const float ebx = b.x - a.x, eby = b.y - a.y, ecx = c.x - a.x, ecy = c.y - a.y;
    // Twice the signed area. Its sign follows the winding and cancels in the divisions below, so
    // either direction draws the same.
    const float area = ebx * ecy - ecx * eby;
    if (!std::isfinite(area) || area == 0.0f) return;  // a line, a point, or not a place at all
    float top = a.y, bottom = a.y;
    bool oneTint = true;
    for (int i = 1; i < count; ++i) {
        const DrawVertex& p = *corners[i];
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        // The fourth corner counts too: one differing colour sends the whole shape to the
        // interpolating filler.
        oneTint = oneTint && p.r == a.r && p.g == a.g && p.b == a.b && p.a == a.a;
    }
    const int y0 = FirstPixel(top, target_.clipY0, target_.clipY1);
    const int y1 = FirstPixel(bottom, target_.clipY0, target_.clipY1);
    if (y0 >= y1) return;

    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    auto attributes = [tw, th](const DrawVertex& p, float* out) {
        // Scaled to texels here, so the steps below are texels a pixel and the span fillers need
        // no further scaling.
        out[0] = p.u * tw;
        out[1] = p.v * th;
        out[2] = static_cast<float>(p.r);
        out[3] = static_cast<float>(p.g);
        out[4] = static_cast<float>(p.b);
        out[5] = static_cast<float>(p.a);
    };
    float fa[kAttributes], fb[kAttributes], fc[kAttributes];
    attributes(a, fa);
    attributes(b, fb);
    attributes(c, fc);
    float dx[kAttributes], dy[kAttributes];
    for (int k = 0; k < kAttributes; ++k) {
        const float db = fb[k] - fa[k], dc = fc[k] - fa[k];
        // Solves for the change per pixel across and down that reproduces the values at b and c.
        // With a (0,0), b (10,0), c (10,10) and values 0, 10, 10, area is 100, dx is (10 * 10 - 10
        // * 0) / 100 = 1 and dy is (10 * 10 - 10 * 10) / 100 = 0.
        dx[k] = (db * ecy - dc * eby) / area;
        dy[k] = (dc * ebx - db * ecx) / area;
    }
    Edge edges[4];
    for (int i = 0; i < count; ++i) edges[i] = Edge::Between(*corners[i], *corners[(i + 1) % count]);
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = 0.0f, right = 0.0f;
        int crossings = 0;
        for (int e = 0; e < count; ++e) {
            if (!edges[e].Crosses(cy)) continue;
            const float x = edges[e].At(cy);
            // Edges come in corner order, not left to right, so the ends are kept as a running
            // minimum and maximum.
            left = crossings == 0 ? x : std::min(left, x);
            right = crossings == 0 ? x : std::max(right, x);
            ++crossings;
        }
        if (crossings < 2) continue;
        const int x0 = FirstPixel(left, target_.clipX0, target_.clipX1);
        const int x1 = FirstPixel(right, target_.clipX0, target_.clipX1);
        if (x0 >= x1) continue;
        float start[kAttributes];
        // The offset runs from corner a to the centre of the first visible pixel: with x0 = 4 and
        // a.x = 2 it is 2.5. Starting afresh on each row skips clipped pixels without stepping
        // over them and keeps rounding errors from building up down the shape.
        const float px = static_cast<float>(x0) + 0.5f - a.x, py = cy - a.y;
        for (int k = 0; k < kAttributes; ++k) start[k] = fa[k] + dx[k] * px + dy[k] * py;
        Color32* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + x0;
        switch (blend) {
            case RasterBlend::Blend:
                AnySpan<RasterBlend::Blend>(out, x1 - x0, start, dx, texture, oneTint);
                break;
            case RasterBlend::Add:
                AnySpan<RasterBlend::Add>(out, x1 - x0, start, dx, texture, oneTint);
                break;
            case RasterBlend::Multiply:
                AnySpan<RasterBlend::Multiply>(out, x1 - x0, start, dx, texture, oneTint);
                break;
        }
    }
}

bool UprightBoxOf(const DrawVertex* q, UprightBox& out) {
    // The comparisons are exact, so a slightly turned quad is refused; out is written only once
    // all the tests have passed.
    if (!(q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x)) return false;
    for (int i = 1; i < 4; ++i) {
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a) return false;
    }
    out = UprightBox{q[0].x, q[1].x, q[3].y, q[0].y, q[0].u, q[1].u, q[3].v, q[0].v};
    // Texture coordinates are swapped along with their edges, so a mirrored quad stays mirrored: x
    // 20 to 10 with u 0 to 1 becomes x 10 to 20 with u 1 to 0.
    if (out.xl > out.xr) {
        std::swap(out.xl, out.xr);
        std::swap(out.ul, out.ur);
    }
    if (out.yt > out.yb) {
        std::swap(out.yt, out.yb);
        std::swap(out.vt, out.vb);
    }
    return true;
}

// True means the quad is dealt with, even when it is empty or clipped away, so it needs no second
// attempt through FillQuad.
bool SoftwareRaster::FillUprightQuad(const DrawVertex* q, const RasterTexture& texture, RasterBlend blend) {
    UprightBox box;
    if (!UprightBoxOf(q, box)) return false;
    // Must come before the divisions by width and height below.
    if (box.xl == box.xr || box.yt == box.yb) return true;  // nothing to fill
    const float xl = box.xl, xr = box.xr, yt = box.yt, yb = box.yb, ul = box.ul, ur = box.ur, vt = box.vt, vb = box.vb;
    const int x0 = FirstPixel(xl, target_.clipX0, target_.clipX1);
    const int x1 = FirstPixel(xr, target_.clipX0, target_.clipX1);
    const int y0 = FirstPixel(yt, target_.clipY0, target_.clipY1);
    const int y1 = FirstPixel(yb, target_.clipY0, target_.clipY1);
    if (x0 >= x1 || y0 >= y1) return true;
    const std::uint32_t cr = q[0].r, cg = q[0].g, cb = q[0].b, ca = q[0].a;
    const bool plain = blend == RasterBlend::Blend && cr == 255 && cg == 255 && cb == 255 && ca == 255;
    const int tw = texture.width, th = texture.height;
    const float du = (ur - ul) / (xr - xl), dv = (vb - vt) / (yb - yt);
    // texel columns for this quad's pixels, worked out once
    columns_.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        // Sampled at the pixel's centre. Four texels across eight pixels make du 0.125, so pixel 0
        // reads texel 0.0625 * 4 = 0.25, column 0, and pixel 2 reads 0.3125 * 4 = 1.25, column 1.
        const float u = ul + (static_cast<float>(x) + 0.5f - xl) * du;
        columns_[static_cast<std::size_t>(x - x0)] = TexelIndex(u * static_cast<float>(tw), tw);
    }
    for (int y = y0; y < y1; ++y) {
        const float v = vt + (static_cast<float>(y) + 0.5f - yt) * dv;
        const Color32* row = texture.texels
                                 ? texture.texels + static_cast<std::ptrdiff_t>(TexelIndex(v * static_cast<float>(th), th)) * tw
                                 : nullptr;
        Color32* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + x0;
        const int n = x1 - x0;
        if (row && plain) {
            // untinted: opaque texels are copied as they are
            for (int i = 0; i < n; ++i, ++out) {
                const Color32& t = row[columns_[static_cast<std::size_t>(i)]];
                // Other texels go through the blend, where alpha 0 leaves the target as it was.
                if (t.a == 255) {
                    *out = t;
                } else {
                    Put(*out, t.r, t.g, t.b, t.a, RasterBlend::Blend);
                }
            }
            continue;
        }
        for (int i = 0; i < n; ++i, ++out) {
            // Without texels the tint itself is the colour drawn.
            std::uint32_t sr = cr, sg = cg, sb = cb, sa = ca;
            if (row) {
                const Color32& t = row[columns_[static_cast<std::size_t>(i)]];
                sr = Mul255(t.r, cr);
                sg = Mul255(t.g, cg);
                sb = Mul255(t.b, cb);
                sa = Mul255(t.a, ca);
            }
            Put(*out, sr, sg, sb, sa, blend);
        }
    }
    return true;
}

}  // namespace engine
