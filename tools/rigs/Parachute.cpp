// The parachute over a character dropping into a stage ("parachute"): a striped canopy on
// its lines, swaying while it hangs ("idle") and folding away when the character lands
// ("end"). Its root sits at the character's feet, so the canopy rides above a player's head.
// Skin parts (rrggbb): main, stripe.

#include <string>

#include "Clip.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

void Canopy(Svg& s, const std::string& main, const std::string& stripe) {
    const float w = s.width(), h = s.height(), i = s.inset();
    // the dome, with its scalloped hem
    std::string d = "M" + Num(i) + " " + Num(h * 0.78f) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.5f) + " " + Num(i) + " Q" +
                    Num(w - i) + " " + Num(i) + " " + Num(w - i) + " " + Num(h * 0.78f);
    for (int k = 3; k >= 0; --k) {
        const float x0 = w * 0.25f * static_cast<float>(k);
        d += " Q" + Num(x0 + w * 0.125f) + " " + Num(h * 0.6f) + " " + Num(k == 0 ? i : x0) + " " + Num(h * 0.78f);
    }
    s.Path(d + " Z", main);
    for (float x : {0.3f, 0.7f}) {
        s.Patch("M" + Num(w * (x - 0.06f)) + " " + Num(h * 0.08f) + " L" + Num(w * (x + 0.06f)) + " " + Num(h * 0.08f) + " L" +
                    Num(w * (x + 0.08f)) + " " + Num(h * 0.68f) + " L" + Num(w * (x - 0.08f)) + " " + Num(h * 0.68f) + " Z",
                stripe);
    }
    s.Stroke(d + " Z", Svg::kOutline, kInk);
    s.Highlight(w * 0.3f, h * 0.12f, w * 0.3f, h * 0.08f);
}

void Lines(Svg& s) {
    const float w = s.width(), h = s.height();
    for (float x : {0.04f, 0.35f, 0.65f, 0.96f}) s.Line(w * x, 1.0f, w * 0.5f, h - 1.0f, 1.5f);
}

bool BuildParachute(const Description& d, RigOutput& out, std::string& /*error*/) {
    RigBuilder rig(d.collection, d.Number("pixels", RigBuilder::kPixelsPerUnit));
    rig.Bone("bone_root", "", 0.0f, 0.0f, 0.0f).Bone("canopy", "bone_root", 0.0f, 1.7f, 0.9f);
    rig.Slot("lines", "canopy", "lines").Slot("canopy", "canopy", "canopy");
    const Place lines{0.0f, 0.45f, 1.3f, 0.9f}, canopy{0.0f, 1.15f, 1.8f, 0.7f};
    for (const std::string& skin : d.skinOrder) {
        const std::string main = Hex(d.Part(skin, "main", "ef4b4b")), stripe = Hex(d.Part(skin, "stripe", "f4f1e8"));
        rig.Region(skin, "lines", "lines", lines, "parachute_lines", [](Svg& svg) { Lines(svg); });
        rig.Region(skin, "canopy", "canopy", canopy, skin + "_canopy", [&](Svg& svg) { Canopy(svg, main, stripe); });
    }
    // hanging: a slow sway from the harness, the canopy breathing with the air
    Clip idle(2.0f);
    idle.Rotate("canopy", {0.0f, 5.0f, 0.0f, -5.0f, 0.0f});
    idle.Scale("canopy", {{1.0f, 1.0f}, {1.03f, 0.97f}, {1.0f, 1.0f}, {1.03f, 0.97f}, {1.0f, 1.0f}});
    rig.Animation("idle", idle);
    // landed: the canopy sags, tips over and folds down as it fades
    Clip end(0.6f);
    end.RotateAt("canopy", {{0.0f, 0.0f}, {0.2f, -8.0f}, {0.6f, -40.0f}});
    end.MoveAt("canopy", {{0.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.1f}, {0.6f, -0.5f, -1.1f}});
    end.ScaleAt("canopy", {{0.0f, 1.0f, 1.0f}, {0.2f, 1.08f, 0.9f}, {0.6f, 0.5f, 0.3f}});
    for (const char* slot : {"lines", "canopy"}) end.Colour(slot, {{0.2f, "ffffffff"}, {0.6f, "ffffff00"}});
    rig.Animation("end", end);
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("parachute", BuildParachute);

}  // namespace rigs
