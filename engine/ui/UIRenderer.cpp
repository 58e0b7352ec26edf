/*
 * Draws the UI once per call of DrawCanvases, the function that Install hands to Graphics. For
 * each enabled canvas, in sorting order, Collect walks the object tree and flattens it into Items
 * whose alpha and clip already include what the ancestors impose. The items are then sorted by
 * depth and passed to DrawImage or DrawLabel, which use the canvas' Mapper to turn local positions
 * into screen pixels. Clipping is done on the geometry itself: quads and triangles are cut before
 * they reach the DrawBuilder, and texture coordinates are cut in the same proportion.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/DrawBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Limits in screen pixels. The defaults are wide enough that a graphic under no mask passes uncut,
// and masks only ever narrow them.
struct Clip {
    float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// One graphic ready to draw. The pointer is not owned, and alpha and clip are final, so drawing
// need not look at the ancestors again.
struct Item {
    Graphic* graphic;
    float alpha;
    Clip clip;
    int order;
    Color tint;  // the canvas renderer's colour
};

// from a graphic's local space to screen pixels, through its canvas
class Mapper {
public:
    // Keeps a reference to the canvas, so it must not outlive it. The root must have a positive
    // width and height, since both are divisors; DrawCanvases skips canvases that fail this.
    Mapper(const Canvas& canvas, const Rect& root, const Vector2& screen) : canvas_(canvas), root_(root), screen_(screen) {}
    Vector2 ToScreen(const Transform& local, float x, float y) const {
        const Vector3 world = local.TransformPoint(Vector3(x, y, 0.0f));
        const Vector3 p = canvas_.transform()->InverseTransformPoint(world);
        // With a root from x = -960, 1920 wide, on a screen 1280 wide, canvas x = 0 maps to 960 /
        // 1920 * 1280 = 640, the middle.
        return {(p.x - root_.x) / root_.width * screen_.x, (p.y - root_.y) / root_.height * screen_.y};
    }
    // screen pixels per canvas unit (the canvas' scale factor once fitted)
    float pixelsPerUnit() const { return screen_.x / root_.width; }

private:
    const Canvas& canvas_;
    Rect root_;
    Vector2 screen_;
};

// An axis-aligned quad cut to the clip, its texture coordinates cut alike.
void AddClipped(DrawBuilder& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                const Color32& color, const Clip& clip) {
    // A mirrored transform hands the corners over in reverse. Swapping the texture coordinates
    // along with the edges keeps the picture mirrored while the clipping below can rely on x0 <
    // x1.
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    // Also guards the divisions by width and height further down.
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    const float cx0 = std::max(x0, clip.x0), cx1 = std::min(x1, clip.x1);
    const float cy0 = std::max(y0, clip.y0), cy1 = std::min(y1, clip.y1);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // A quad from x = 0 to 100 with u from 0 to 1, clipped at x = 25, starts at u = 0.25, so the
    // visible part keeps its scale instead of being squeezed.
    const float nu0 = lerp(u0, u1, (cx0 - x0) / (x1 - x0)), nu1 = lerp(u0, u1, (cx1 - x0) / (x1 - x0));
    const float nv0 = lerp(v0, v1, (cy0 - y0) / (y1 - y0)), nv1 = lerp(v0, v1, (cy1 - y0) / (y1 - y0));
    out.AddQuad({cx0, cy0, 0}, {cx1, cy0, 0}, {cx1, cy1, 0}, {cx0, cy1, 0}, Rect::MinMaxRect(nu0, nv0, nu1, nv1), color);
}

// Picks the texture, effect and tint for a graphic. The tint is always written, white when there
// is no material, so callers may pass an uninitialised one.
DrawState StateFor(const Graphic& graphic, const Texture* texture, Color& tint) {
    DrawState state;
    state.texture = texture;
    tint = Color::white();
    const Material* material = graphic.material();
    if (!material) return state;
    state.effect = material->shader()->effect();
    // The graphic's own texture wins; the material's is only a fallback.
    if (!state.texture) state.texture = material->mainTexture();
    // For every effect but VertexColorBlend the material colour is folded into the vertex colour
    // by the caller.
    if (state.effect != ShaderEffect::VertexColorBlend) tint = material->color();
    if (state.effect == ShaderEffect::GrayScale) state.amount = std::clamp(material->GetFloat("_EffectAmount"), 0.0f, 1.0f);
    return state;
}

struct ClipVertex {
    Vector2 p;
    Vector2 uv;
};

// A triangle cut to the clip (a convex polygon of up to seven corners), drawn as a fan.
void AddClippedTriangle(DrawBuilder& out, const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const Color32& color,
                        const Clip& clip) {
    // Each of the four cuts adds at most one corner to a convex shape, so 3 + 4 = 7 corners fit
    // into the arrays.
    ClipVertex polygon[9] = {a, b, c};
    // A second array is needed because a cut may write more corners than it has read so far.
    ClipVertex cut[9];
    int count = 3;
    // one edge of the clip at a time: keep what lies inside, add where the outline crosses
    auto against = [&](auto inside, auto cross) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& from = polygon[i];
            const ClipVertex& to = polygon[(i + 1) % count];
            const bool fromIn = inside(from.p), toIn = inside(to.p);
            if (fromIn) cut[kept++] = from;
            if (fromIn != toIn) {
                // Computed only when the ends lie on different sides, so the two coordinates
                // differ and the division in cross is never by zero.
                const float t = cross(from.p, to.p);
                cut[kept++] = {from.p + (to.p - from.p) * t, from.uv + (to.uv - from.uv) * t};
            }
        }
        count = kept;
        std::copy(cut, cut + kept, polygon);
    };
    against([&](Vector2 p) { return p.x >= clip.x0; }, [&](Vector2 f, Vector2 t) { return (clip.x0 - f.x) / (t.x - f.x); });
    against([&](Vector2 p) { return p.x <= clip.x1; }, [&](Vector2 f, Vector2 t) { return (clip.x1 - f.x) / (t.x - f.x); });
    against([&](Vector2 p) { return p.y >= clip.y0; }, [&](Vector2 f, Vector2 t) { return (clip.y0 - f.y) / (t.y - f.y); });
    against([&](Vector2 p) { return p.y <= clip.y1; }, [&](Vector2 f, Vector2 t) { return (clip.y1 - f.y) / (t.y - f.y); });
    // Fewer than three corners enclose no area: the triangle lay outside the clip.
    if (count < 3) return;
    const int first = out.AddVertex(Vector3(polygon[0].p.x, polygon[0].p.y, 0.0f), polygon[0].uv, color);
    int previous = out.AddVertex(Vector3(polygon[1].p.x, polygon[1].p.y, 0.0f), polygon[1].uv, color);
    for (int i = 2; i < count; ++i) {
        const int next = out.AddVertex(Vector3(polygon[i].p.x, polygon[i].p.y, 0.0f), polygon[i].uv, color);
        out.AddTriangle(first, previous, next);
        previous = next;
    }
}

void DrawRadial(DrawBuilder& out, float x0, float y0, float x1, float y1, const Rect& uv, float amount, bool clockwise,
                const Color32& color, const Clip& clip) {
    // the rectangle's boundary from the top centre, in unit coordinates
    static constexpr float kCorners[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    // Maps unit coordinates to a screen position and its matching texture coordinate.
    // Counter-clockwise filling mirrors only px, so the loop below always works clockwise.
    auto at = [&](float u, float v) {
        const float px = clockwise ? u : 1.0f - u;
        return ClipVertex{Vector2(x0 + (x1 - x0) * px, y0 + (y1 - y0) * v), Vector2(uv.x + uv.width * px, uv.y + uv.height * v)};
    };
    // the boundary point at an angle clockwise from straight up
    auto boundary = [](float angle, float& u, float& v) {
        // Sine for x and cosine for y make angle 0 point up. Dividing by the larger of the two
        // pushes the point from the circle out to the edge of the square.
        const float dx = std::sin(angle), dy = std::cos(angle);
        const float m = std::max(std::fabs(dx), std::fabs(dy));
        u = 0.5f + 0.5f * dx / m;
        v = 0.5f + 0.5f * dy / m;
    };
    // The swept part is a fan around the centre. For amount 0.25 the end angle is a quarter turn:
    // corner 0, at an eighth, gives one triangle from the top centre to the top right, corner 1 at
    // three eighths stops the loop, and the last triangle ends at the middle of the right side.
    const float end = amount * 6.2831853f;
    const ClipVertex centre = at(0.5f, 0.5f);
    ClipVertex previous = at(0.5f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        const float cornerAngle = (0.125f + 0.25f * static_cast<float>(i)) * 6.2831853f;
        if (cornerAngle >= end) break;
        const ClipVertex corner = at(kCorners[i][0], kCorners[i][1]);
        AddClippedTriangle(out, centre, previous, corner, color, clip);
        previous = corner;
    }
    float u, v;
    boundary(end, u, v);
    AddClippedTriangle(out, centre, previous, at(u, v), color, clip);
}

void DrawImage(DrawBuilder& out, const Image& image, const Mapper& map, float alpha, const Color& rendererTint, const Clip& clip) {
    const auto* rectTransform = image.GetComponent<RectTransform>();
    if (!rectTransform) return;
    Rect r = rectTransform->rect();
    const Sprite* sprite = image.resolvedSprite();
    Color tint;
    const DrawState state = StateFor(image, sprite ? sprite->texture() : nullptr, tint);
    // Image, material and canvas renderer colours multiply; the inherited alpha joins afterwards,
    // and an invisible result adds no geometry.
    Color c = image.color() * tint * rendererTint;
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const Color32 color(c);
    const Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
    // Shrinks the rectangle to the sprite's proportions and centres it. A square sprite in a 200
    // by 100 rectangle becomes 100 wide and moves right by 50. This happens in local units before
    // mapping, so slices and fills work on the fitted rectangle.
    if (image.preserveAspect() && sprite && sprite->rect().height > 0.0f && r.height > 0.0f) {
        const float aspect = sprite->rect().width / sprite->rect().height;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Transform& t = *image.transform();
    const Vector2 a = map.ToScreen(t, r.x, r.y);
    const Vector2 b = map.ToScreen(t, r.x + r.width, r.y + r.height);
    out.BeginSource(&image);
    out.SetState(state);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    if (image.type() == Image::Type::Sliced && sprite && !sprite->border().IsZero() && r.width > 0.0f && r.height > 0.0f) {
        const SpriteBorder& border = sprite->border();
        // Screen pixels per local unit on each axis, needed because borders are given in sprite
        // units while the grid is laid out in pixels.
        const float sx = (b.x - a.x) / r.width, sy = (b.y - a.y) / r.height;
        // borders shrink together when the rectangle is smaller than both of them
        const float fitX = std::min(1.0f, r.width / std::max(border.left + border.right, 1e-3f));
        // Borders of 10 and 10 in a rectangle 10 high give 0.5, so each is drawn 5 high and they
        // meet without overlapping. The small minimum avoids dividing by zero when there are no
        // borders.
        const float fitY = std::min(1.0f, r.height / std::max(border.bottom + border.top, 1e-3f));
        const float xs[4] = {a.x, a.x + border.left * fitX * sx, b.x - border.right * fitX * sx, b.x};
        const float ys[4] = {a.y, a.y + border.bottom * fitY * sy, b.y - border.top * fitY * sy, b.y};
        const float tw = sprite->texture() ? static_cast<float>(sprite->texture()->width()) : 1.0f;
        const float th = sprite->texture() ? static_cast<float>(sprite->texture()->height()) : 1.0f;
        // The texture side uses the full borders even when the drawn ones shrink, so a corner is
        // scaled down rather than cropped. A border of 8 on a texture 64 wide takes 0.125 of u.
        const float us[4] = {u0, u0 + border.left / tw, u1 - border.right / tw, u1};
        const float vs[4] = {v0, v0 + border.bottom / th, v1 - border.top / th, v1};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Cells without size, such as the middle when the borders meet, are dropped by
                // AddClipped.
                AddClipped(out, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color, clip);
            }
        }
        return;
    }
    if (image.type() == Image::Type::Filled) {
        const float f = image.fillAmount();
        if (f <= 0.0f) return;
        switch (image.fillMethod()) {
            case Image::FillMethod::Horizontal:
                // Origin 1 anchors the fill at the far edge. Position and texture shrink by the
                // same fraction, so the picture is uncovered, not stretched.
                if (image.fillOrigin() == 1) {
                    AddClipped(out, b.x - (b.x - a.x) * f, a.y, b.x, b.y, u1 - (u1 - u0) * f, v0, u1, v1, color, clip);
                } else {
                    AddClipped(out, a.x, a.y, a.x + (b.x - a.x) * f, b.y, u0, v0, u0 + (u1 - u0) * f, v1, color, clip);
                }
                return;
            case Image::FillMethod::Vertical:
                if (image.fillOrigin() == 1) {
                    AddClipped(out, a.x, b.y - (b.y - a.y) * f, b.x, b.y, u0, v1 - (v1 - v0) * f, u1, v1, color, clip);
                } else {
                    AddClipped(out, a.x, a.y, b.x, a.y + (b.y - a.y) * f, u0, v0, u1, v0 + (v1 - v0) * f, color, clip);
                }
                return;
            case Image::FillMethod::Radial360:
                // A full circle is the whole rectangle, so it leaves the switch and is drawn as a
                // plain image below.
                if (f >= 1.0f) break;
                DrawRadial(out, a.x, a.y, b.x, b.y, uv, f, image.fillOrigin() == 0, color, clip);
                return;
        }
    }
    // a turned image: its four corners as two triangles
    const Vector2 ab = map.ToScreen(t, r.x + r.width, r.y);
    const Vector2 ba = map.ToScreen(t, r.x, r.y + r.height);
    // Without rotation or skew the lower edge keeps its y and the left edge its x, within a
    // hundredth of a pixel. A half turn passes as straight too, and the swaps in AddClipped deal
    // with it.
    if (std::abs(ab.y - a.y) > 0.01f || std::abs(ba.x - a.x) > 0.01f) {
        const ClipVertex c00{a, {u0, v0}}, c10{ab, {u1, v0}}, c11{b, {u1, v1}}, c01{ba, {u0, v1}};
        AddClippedTriangle(out, c00, c10, c11, color, clip);
        AddClippedTriangle(out, c00, c11, c01, color, clip);
        return;
    }
    AddClipped(out, a.x, a.y, b.x, b.y, u0, v0, u1, v1, color, clip);
}

void DrawLabel(DrawBuilder& out, Label& label, const Mapper& map, float alpha, const Color& rendererTint, const Clip& clip) {
    const auto* rectTransform = label.GetComponent<RectTransform>();
    // The mesh is requested for the current pixel density, so the text follows the canvas scale.
    const std::vector<LabelQuad>& quads = label.mesh(map.pixelsPerUnit());
    if (quads.empty()) return;
    Color tint;
    DrawState state = StateFor(label, quads.front().page, tint);
    Color c = label.color() * tint * rendererTint;
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const Rect r = rectTransform ? rectTransform->rect() : Rect();
    const Vector2 size = label.textSize();
    // Alignment counts row by row, three columns each: value 4 gives column 1 and row 1, the
    // centre.
    const int column = static_cast<int>(label.alignment()) % 3;
    const int row = static_cast<int>(label.alignment()) / 3;
    float left = r.x, top = r.y + r.height;
    if (column == 1) left = r.x + (r.width - size.x) * 0.5f;
    if (column == 2) left = r.x + r.width - size.x;
    // Top is the block's upper edge. A block 40 high in a rectangle 100 high from y = 0 gets top =
    // 70 and so covers 30 to 70.
    if (row == 1) top = r.y + (r.height + size.y) * 0.5f;
    if (row == 2) top = r.y + size.y;
    // the block's corner on a whole pixel keeps the glyphs, placed on whole pixels from it, crisp
    const Transform& t = *label.transform();
    Vector2 corner = map.ToScreen(t, left, top);
    // UI transforms are affine: one mapping of the corner and the two axes serves every glyph
    const Vector2 ex = map.ToScreen(t, left + 1.0f, top) - corner;
    const Vector2 ey = map.ToScreen(t, left, top + 1.0f) - corner;
    // Rounded only after both axes are measured; rounding earlier would put the shift into ex and
    // ey and distort each glyph.
    corner = {std::round(corner.x), std::round(corner.y)};
    out.BeginSource(&label);
    for (const LabelQuad& quad : quads) {
        const Vector2 a = corner + ex * quad.rect.x + ey * quad.rect.y;
        const Vector2 b = corner + ex * quad.rect.xMax() + ey * quad.rect.yMax();
        // Quads of one label can lie on different pages, so the texture is set again for each
        // quad.
        state.texture = quad.page;
        out.SetState(state);
        AddClipped(out, a.x, a.y, b.x, b.y, quad.uv.x, quad.uv.y, quad.uv.xMax(), quad.uv.yMax(), Color32(c * Color(quad.color)),
                   clip);
    }
}

// Walks the tree depth first, parents before children. Alpha and clip are passed by value, so what
// a node changes reaches its own graphics and its descendants but not its siblings.
void Collect(Transform& node, const Canvas& canvas, const Mapper& map, float alpha, Clip clip, std::vector<Item>& items) {
    GameObject* object = node.gameObject();
    if (!object->activeSelf()) return;
    // The canvas being drawn is itself the first node, hence the comparison. A nested canvas that
    // is disabled does not stop the walk, and its children draw as part of this one.
    if (const auto* nested = node.GetComponent<Canvas>(); nested && nested != &canvas && nested->enabled()) return;
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha();
    // Alpha is only multiplied on the way down, so an invisible node lets the whole subtree be
    // skipped.
    if (alpha <= 0.0f) return;
    if (const auto* mask = node.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        if (const auto* rect = node.GetComponent<RectTransform>()) {
            const Rect r = rect->rect();
            const Vector2 a = map.ToScreen(node, r.x, r.y), b = map.ToScreen(node, r.x + r.width, r.y + r.height);
            // The mapped corners may come in reverse order under a mirrored transform, so they are
            // sorted before narrowing. Nested masks intersect: 0 to 100 inside 50 to 200 leaves 50
            // to 100.
            clip.x0 = std::max(clip.x0, std::min(a.x, b.x));
            clip.x1 = std::min(clip.x1, std::max(a.x, b.x));
            clip.y0 = std::max(clip.y0, std::min(a.y, b.y));
            clip.y1 = std::min(clip.y1, std::max(a.y, b.y));
            if (clip.Empty()) return;
        }
    }
    auto add = [&](Graphic* graphic) {
        if (!graphic || !graphic->enabled()) return;
        const auto* renderer = graphic->GetComponent<CanvasRenderer>();
        // The canvas renderer's alpha goes into this item only; children inherit the alpha without
        // it.
        items.push_back({graphic, alpha * (renderer ? renderer->GetAlpha() : 1.0f), clip, static_cast<int>(items.size()),
                         renderer ? renderer->GetColor() : Color::white()});
    };
    add(node.GetComponent<Image>());
    add(node.GetComponent<Label>());
    for (int i = 0, count = node.childCount(); i < count; ++i) Collect(*node.GetChild(i), canvas, map, alpha, clip, items);
}

void DrawCanvases(DrawBuilder& out) {
    // Static so that their storage is reused from call to call; the contents are rebuilt each
    // time.
    static std::vector<Canvas*> canvases;
    static std::vector<Item> items;
    ObjectRegistry::Get().FindObjectsOfType<Canvas>(canvases, false);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (Canvas* canvas : canvases) {
        if (!canvas->enabled()) continue;
        // Must come before the root rectangle is read and before any mapping, since both depend on
        // the fitted size.
        canvas->FitScreen(screen);
        Rect root;
        if (const auto* rect = canvas->GetComponent<RectTransform>()) {
            root = rect->rect();
        } else {
            const Vector2 size = canvas->SizeFor(screen);
            // Without a RectTransform the canvas is taken as centred on its own origin.
            root = Rect(size * -0.5f, size);
        }
        // Written as a negated test so that a NaN size is rejected as well as zero and negative
        // ones.
        if (!(root.width > 0.0f) || !(root.height > 0.0f)) continue;
        const Mapper map(*canvas, root, screen);
        items.clear();
        Collect(*canvas->transform(), *canvas, map, 1.0f, Clip{}, items);
        // Stable, so graphics of equal depth keep the order of the walk.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.graphic->depth() < b.graphic->depth(); });
        for (const Item& item : items) {
            if (auto* image = dynamic_cast<Image*>(item.graphic)) {
                DrawImage(out, *image, map, item.alpha, item.tint, item.clip);
            } else if (auto* label = dynamic_cast<Label*>(item.graphic)) {
                DrawLabel(out, *label, map, item.alpha, item.tint, item.clip);
            }
        }
    }
}

}  // namespace

int UIRenderer::Install() { return Graphics::AddScreenDrawer(kOrder, &DrawCanvases); }

}  // namespace engine
