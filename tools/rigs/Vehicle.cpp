// The armoured vehicle (the orc tank): a hull on tracks with turning wheels, a turret with its
// gun, and its crew member looking out of the hatch.

#include <functional>
#include <string>

#include "Creature.h"
#include "RigKind.h"

namespace rigs {

namespace {

using K = Clip::Key;

using palette::kInk;
using palette::kWhite;
// Shared by the loops that make the bones, the pictures and the turning keys, which all name
// wheels "wheel0", "wheel1" and so on. It must be at least 2, since the spacing divides by one
// less.
const int kWheels = 4;

// Builds the whole vehicle in one pass: the constructor reads the sizes, then `Build` makes the
// bones, draws the parts for each skin and keys the clips. Bone names are plain strings repeated
// across all three steps, so a rename has to be made in each. The vehicle faces +x, and a positive
// rotation lifts the nose or the gun.
class VehicleRig {
public:
    // The three sizes are multiplied by `scale` here, so later code does not apply it again. The
    // crew's picture and many clip offsets are fixed numbers that do not follow it.
    explicit VehicleRig(const Look& look) : look_(look) {
        float s = look.Size("scale", 1.0f);
        length_ = look.Size("length", 1.3f) * s;
        height_ = look.Size("height", 0.36f) * s;
        track_ = look.Size("track", 0.3f) * s;
    }

    RigOutput Build() {
        RootBones(rig_, look_, true, 1.32f);
        rig_.Bone("hull", "bone_root", 0.0f, track_ + height_ * 0.4f);
        for (int i = 0; i < kWheels; ++i) {
            // Spreads the wheels evenly between -0.36 and 0.36 of the length: at length 1.3 they
            // stand at -0.468, -0.156, 0.156 and 0.468. The product is already a float when it is
            // divided, so no fraction is lost.
            float x = -length_ * 0.36f + length_ * 0.72f * i / (kWheels - 1);
            rig_.Bone("wheel" + std::to_string(i), "bone_root", x, track_ * 0.48f);
        }
        rig_.Bone("turret", "hull", -length_ * 0.06f, height_ * 0.55f);
        rig_.Bone("barrel", "turret", length_ * 0.16f, height_ * 0.3f, 0.0f, length_ * 0.5f);
        // Placed back from the barrel's tip by its own length, so the two bones end at the same
        // point: at length 1.3 it starts at 0.25 and ends at 0.65, the barrel's full length.
        rig_.Bone("bone_gun", "barrel", length_ * 0.5f - 0.4f, 0.0f, 0.0f, 0.4f);  // the muzzle 0.4 ahead
        rig_.Bone("crew", "turret", -length_ * 0.08f, height_ * 0.7f);
        // The first skin fixes the slot order for all of them. The clips are keyed once and serve
        // every skin, since they refer only to bones.
        for (const std::string& skin : look_.Skins()) Parts(skin);
        Clips();
        return rig_.Finish();
    }

private:
    // Draws one skin's pictures from back to front: track, wheels, hull, barrel, crew, turret. The
    // turret comes after the crew so that it covers the bottom of the crew's body. Each sketch is
    // larger than its shapes to leave room for the outline.
    void Parts(const std::string& skin) {
        const std::string armour = look_.Colour(skin, "armour", Palette("green_shade"));
        const std::string dark = Shade(armour, 0.7f), metal = look_.Colour(skin, "metal", Palette("steel_shade"));
        const std::string crew = look_.Colour(skin, "crew", Palette("green")), accent = look_.Colour(skin, "accent", Palette("red"));
        const float L = length_, H = height_, T = track_;
        rig_.Skin(skin);
        {
            Sketch svg(L * 1.15f, T * 1.3f);
            svg.Rect(0.0f, 0.0f, L * 1.04f, T * 0.96f, T * 0.48f, Palette("panel"));
            svg.Rect(0.0f, T * 0.02f, L * 0.9f, T * 0.6f, T * 0.3f, Palette("panel_shade"));
            rig_.Part("track", "bone_root", "track", svg, 0.0f, T * 0.5f);
        }
        for (int i = 0; i < kWheels; ++i) {
            Sketch svg(T * 0.66f, T * 0.66f);
            svg.Ellipse(0.0f, 0.0f, T * 0.27f, T * 0.27f, metal);
            svg.Ellipse(0.0f, 0.0f, T * 0.1f, T * 0.1f, Palette("panel"));
            // The two circles look the same at any angle; this spoke is what makes the turning
            // visible.
            svg.Line({{-T * 0.2f, 0.0f}, {T * 0.2f, 0.0f}}, kInk, 0.02f);
            std::string name = "wheel" + std::to_string(i);
            // Each wheel has its own slot and bone but the same attachment name, and so the same
            // image name. Their pictures must therefore stay identical.
            rig_.Part(name, name, "wheel", svg, 0.0f, 0.0f);
        }
        {
            Sketch svg(L * 1.15f, H * 1.4f);
            svg.Polygon({{-L * 0.5f, -H * 0.44f}, {-L * 0.46f, H * 0.3f}, {L * 0.3f, H * 0.4f}, {L * 0.52f, 0.0f}, {L * 0.44f, -H * 0.44f}},
                        armour);
            svg.Flat().Polygon({{-L * 0.44f, -H * 0.36f}, {L * 0.42f, -H * 0.36f}, {L * 0.38f, -H * 0.2f}, {-L * 0.42f, -H * 0.2f}}, dark);
            // `Flat` lasts for one shape, so each rivet asks for it again.
            for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) svg.Flat().Ellipse(x * L, H * 0.12f, 0.02f, 0.02f, kInk);
            svg.Polygon({{-L * 0.12f, H * 0.0f}, {-L * 0.04f, H * 0.14f}, {L * 0.04f, H * 0.0f}, {-L * 0.04f, -H * 0.14f}}, accent);
            svg.Highlight(-L * 0.1f, H * 0.26f, L * 0.4f, H * 0.08f, 2.0f);
            rig_.Part("hull", "hull", "hull", svg, 0.0f, 0.0f);
        }
        {
            Sketch svg(L * 0.36f, H * 0.5f);
            svg.Rect(0.0f, 0.0f, L * 0.3f, H * 0.34f, 0.03f, metal);
            svg.Flat().Rect(0.0f, 0.0f, L * 0.2f, H * 0.1f, 0.01f, Palette("panel"));
            rig_.Part("barrel_sleeve", "barrel", "barrel_sleeve", svg, L * 0.08f, 0.0f);
            Sketch gun(L * 0.54f, H * 0.34f);
            gun.Rect(0.0f, 0.0f, L * 0.48f, H * 0.16f, 0.03f, metal);
            gun.Rect(L * 0.22f, 0.0f, L * 0.06f, H * 0.24f, 0.02f, dark);
            gun.Highlight(-L * 0.04f, H * 0.03f, L * 0.3f, H * 0.04f);
            // The offset takes away the gun bone's own position, which puts the picture's centre
            // at 0.26 of the length along the barrel. The tube is 0.48 long in the same measure,
            // so it ends at 0.5, right at the muzzle.
            rig_.Part("slot_gun", "bone_gun", "gun", gun, L * 0.26f - (L * 0.5f - 0.4f), 0.0f);
        }
        {
            // the crew: an orc in a leather cap, half out of the hatch
            Sketch svg(0.46f, 0.46f);
            svg.Rect(0.0f, -0.12f, 0.26f, 0.16f, 0.06f, Palette("brown"));
            svg.Blob({{-0.14f, 0.1f}, {0.06f, 0.16f}, {0.18f, 0.04f}, {0.17f, -0.1f}, {0.0f, -0.14f}, {-0.14f, -0.06f}}, crew);
            svg.Polygon({{0.08f, -0.08f}, {0.1f, 0.0f}, {0.13f, -0.08f}}, kWhite);
            svg.Rect(-0.02f, 0.12f, 0.3f, 0.1f, 0.05f, Palette("brown_shade"));
            svg.Rect(0.06f, 0.1f, 0.1f, 0.06f, 0.02f, Palette("gem"));
            svg.Ellipse(0.1f, 0.02f, 0.03f, 0.025f, Palette("gold"));
            svg.Flat().Ellipse(0.11f, 0.02f, 0.012f, 0.014f, kInk);
            rig_.Part("crew", "crew", "crew", svg, 0.0f, 0.06f);
        }
        {
            Sketch svg(L * 0.6f, H * 0.9f);
            svg.Blob({{-L * 0.26f, -H * 0.3f}, {-L * 0.22f, H * 0.2f}, {0.0f, H * 0.34f}, {L * 0.22f, H * 0.16f}, {L * 0.26f, -H * 0.3f}}, armour);
            svg.Flat().Rect(0.0f, -H * 0.22f, L * 0.46f, H * 0.1f, 0.01f, dark);
            svg.Highlight(-L * 0.06f, H * 0.18f, L * 0.2f, H * 0.06f, 5.0f);
            rig_.Part("turret", "turret", "turret", svg, 0.0f, H * 0.1f);
        }
    }

    void Wheels(Clip& clip, float turns) {
        for (int i = 0; i < kWheels; ++i) {
            // Negative is clockwise, which rolls the vehicle towards +x, and linear keys keep the
            // speed even. The spoke looks the same after half a turn, so a loop closes without a
            // visible jump for any multiple of 0.5 turns.
            clip.RotateAt("wheel" + std::to_string(i), {{0, 0, 0, "linear"}, {clip.duration(), -360.0f * turns, 0, "linear"}});
        }
    }

    // the gun fires: barrel kicks back, the hull rocks on its springs, the crew ducks
    void Fire(Clip& clip, float hit, float strength, float elevation) {
        // `after` is the end of the recoil, 30% of the way from the hit to the end of the clip.
        // With length 0.9 and hit 0.525 it is 0.6375. The crew's key at `after` + 0.1 comes before
        // the last key only if more than about 0.143 seconds follow the hit.
        const float d = clip.duration(), s = strength, after = hit + (d - hit) * 0.3f;
        // The gun is at its elevation by 80% of the hit time, kicks up 4 degrees times the
        // strength at the hit, then drops back. Elevation 30 with strength 2 peaks at 38.
        clip.RotateAt("barrel", {{0, 0}, {hit * 0.8f, elevation}, {hit, elevation + 4 * s, 0, "out"}, {after, elevation}, {d, 0}});
        clip.MoveAt("barrel", {{0, 0, 0}, {hit, -0.12f * s, 0, "out"}, {after, -0.04f, 0}, {d, 0, 0}});
        clip.RotateAt("hull", {{0, 0}, {hit * 0.8f, -1}, {hit, 4 * s, 0, "out"}, {after, -1.5f * s}, {d, 0}});
        clip.MoveAt("hull", {{0, 0, 0}, {hit, -0.04f * s, 0.02f, "out"}, {after, 0.01f, -0.01f}, {d, 0, 0}});
        clip.MoveAt("crew", {{0, 0, 0}, {hit * 0.6f, 0, 0}, {hit, -0.02f, -0.08f}, {after + 0.1f, 0, -0.06f}, {d, 0, 0}});
    }

    void Clips() {
        const char* attack = AttackEvent(rig_, true);
        {
            Clip& idle = rig_.Animation("idle", 1.2f);
            // Twelve cycles in 1.2 seconds at a tiny amplitude read as the engine's tremble, not
            // as a sway.
            Bob(idle, "hull", 0.008f, 12.0f);
            Sway(idle, "crew", 6.0f, 1.0f);
            // The phase keeps the turret out of step with the crew: it starts at about 1.43
            // degrees while the crew starts at 0.
            Sway(idle, "turret", 1.5f, 1.0f, 0.3f);
        }
        // The base of all the driving clips. `pitch` is the angle the hull sways around, so the
        // run's 1.5 rocks between 0 and 3 degrees. It leaves the turret's tracks and the crew's
        // position unkeyed, and callers add those.
        auto drive = [&](const char* name, float length, float turns, float pitch) {
            Clip& clip = rig_.Animation(name, length);
            Wheels(clip, turns);
            Bob(clip, "hull", 0.015f, 4.0f);
            Sway(clip, "hull", 1.5f, 2.0f, 0.0f, pitch);
            Sway(clip, "crew", 5.0f, 2.0f, 0.2f, 6.0f);
            // A plain return would deduce `Clip` and copy it; the wrapper lets callers add keys to
            // the clip held by the rig.
            return std::ref(clip);
        };
        drive("walk", 0.8f, 1.0f, 0.0f);
        // One turn in 0.5 seconds against the walk's 0.8, so the wheels spin 1.6 times as fast.
        drive("run", 0.5f, 1.0f, 1.5f);
        {
            Clip& aim = rig_.Animation("aim", 1.0f);
            Sway(aim, "barrel", 2.0f, 1.0f, 0.0f, 3.0f);
            // A single key holds the lean for the whole clip.
            aim.RotateAt("crew", {{0, -8}});
        }
        Strike atk = StrikeOf(look_, "atk", 0.5f, 0.1f);
        Fire(rig_.Animation("atk", atk.length), atk.hit, 1.0f, 0.0f);
        // Asks for the same clip again, with the same length as the assert requires, and puts the
        // event at the moment `Fire` gives the strongest kick.
        rig_.Animation("atk", atk.length).Event(attack, atk.hit);
        auto fire = [&](const std::string& name, float length, float hit, float strength, float elevation) {
            // The numbers passed in are defaults; the keys must use the length and hit that come
            // back.
            Strike s = StrikeOf(look_, name, length, hit);
            Fire(rig_.Animation(name, s.length), s.hit, strength, elevation);
        };
        fire("atk_1", 0.9f, 0.525f, 2.0f, 30.0f);  // a lobbed shell: the gun raised high
        fire("atk_2", 1.2f, 0.8f, 1.6f, 15.0f);
        // The gun dips to -5 before the shot, and the kick of 4.8 brings it almost level.
        fire("atk_3", 1.0f, 0.5f, 1.2f, -5.0f);
        {  // the crew stands up and shouts orders
            // The length comes from the look, so the move keys are fractions of it. Clips with a
            // fixed length use plain seconds, and changing such a length means moving their keys
            // too.
            Clip& clip = rig_.Animation("action_1", look_.Length("action_1", 1.2f));
            const float d = clip.duration();
            clip.MoveAt("crew", {{0, 0, 0}, {d * 0.2f, 0, 0.1f, "out"}, {d * 0.8f, 0, 0.1f}, {d, 0, 0}});
            Sway(clip, "crew", 10.0f, 4.0f);
        }
        {  // rears up on its tracks
            Clip& clip = rig_.Animation("action_2", 1.0f);
            clip.RotateAt("hull", {{0, 0}, {0.3f, 10}, {0.6f, -3}, {0.8f, 1}, {1.0f, 0}});
            Wheels(clip, 0.5f);
        }
        {  // the turret sweeps round
            Clip& clip = rig_.Animation("action_3", 1.2f);
            // A scale of -1 in x mirrors the turret, and passing through zero on the way looks
            // like turning edge-on. The barrel and the crew are its children and flip with it,
            // twice there and back in the clip.
            clip.ScaleAt("turret", {{0, 1, 1}, {0.3f, -1, 1}, {0.6f, 1, 1}, {0.9f, -1, 1}, {1.2f, 1, 1}});
        }
        {  // full speed ahead
            Clip& clip = drive("action_4", 1.0f, 2.0f, 3.0f);
            clip.MoveAt("crew", {{0, 0, -0.05f}});
        }
        // `s` scales the hull's rock and shove, while the crew ducks by the same 0.1 each time.
        // The second hit rocks the hull to 8.5 degrees, the first to 5.
        auto hurt = [&](const char* name, float length, float s) {
            Clip& clip = rig_.Animation(name, length);
            clip.RotateAt("hull", {{0, 0}, {length * 0.2f, 5 * s, 0, "out"}, {length * 0.55f, -2 * s}, {length, 0}});
            clip.MoveAt("hull", {{0, 0, 0}, {length * 0.2f, -0.04f * s, 0.01f}, {length, 0, 0}});
            clip.MoveAt("crew", {{0, 0, 0}, {length * 0.2f, 0, -0.1f}, {length, 0, 0}});
        };
        hurt("dmg01", 0.3f, 1.0f);
        hurt("dmg02", 0.45f, 1.7f);
        {  // the turret blows off and lands askew
            Clip& clip = rig_.Animation("die01", 1.2f);
            // The equal keys at 0 and 0.2 hold the turret in place while the hull shakes; then it
            // flies up, lands behind and bounces once. Barrel and crew are carried along as its
            // children. The last keys stay away from rest, so the clip ends on the wreck.
            clip.MoveAt("turret", {{0, 0, 0}, {0.2f, 0, 0}, {0.55f, -0.2f, 0.6f, "out"}, {0.9f, -0.5f, -0.1f, "in"}, {1.0f, -0.5f, -0.06f},
                                 {1.2f, -0.5f, -0.1f}});
            clip.RotateAt("turret", {{0, 0}, {0.2f, 0}, {0.9f, 200}, {1.2f, 196}});
            clip.RotateAt("hull", {{0, 0}, {0.05f, 3}, {0.1f, -3}, {0.15f, 3}, {0.2f, 4}, {0.4f, -3}, {1.2f, -4}});
        }
        {  // sags on one side, smoking, the crew slumped
            Clip& clip = rig_.Animation("die02", 1.0f);
            clip.RotateAt("hull", {{0, 0}, {0.2f, 6}, {0.6f, -8, 0, "in"}, {0.8f, -6}, {1.0f, -7}});
            clip.MoveAt("hull", {{0, 0, 0}, {0.6f, 0, -0.06f}, {1.0f, 0, -0.06f}});
            // Added to the hull's final -7, the barrel's -16 leaves the gun pointing about 23
            // degrees down.
            clip.RotateAt("barrel", {{0, 0}, {0.6f, -18}, {1.0f, -16}});
            clip.RotateAt("crew", {{0, 0}, {0.6f, -50}, {1.0f, -46}});
            clip.MoveAt("crew", {{0, 0, 0}, {0.6f, 0.04f, -0.08f}, {1.0f, 0.04f, -0.08f}});
        }
        {  // the crew drops in to load, the gun dips
            Clip& clip = rig_.Animation("reload", 1.0f);
            clip.MoveAt("crew", {{0, 0, 0}, {0.2f, 0, -0.2f}, {0.8f, 0, -0.2f}, {1.0f, 0, 0}});
            clip.RotateAt("barrel", {{0, 0}, {0.2f, -6}, {0.7f, -6}, {0.8f, 2}, {1.0f, 0}});
            // The hull drops for a moment at 0.75, between the barrel's last low key and its small
            // lift at 0.8.
            clip.MoveAt("hull", {{0, 0, 0}, {0.7f, 0, 0}, {0.75f, 0, -0.02f}, {1.0f, 0, 0}});
        }
        {  // the crew lobs something over the side
            Strike s = StrikeOf(look_, "throw", 0.6f, 0.3f);
            Clip& clip = rig_.Animation("throw", s.length);
            // The wind-up peaks at 70% of the hit time and the swing at the hit, where the event
            // is also placed. Lengths and hits from the look therefore keep motion and event
            // together.
            clip.MoveAt("crew", {{0, 0, 0}, {s.hit * 0.7f, -0.02f, 0.08f}, {s.hit, 0.03f, 0.1f}, {s.length, 0, 0}});
            clip.RotateAt("crew", {{0, 0}, {s.hit * 0.7f, 14}, {s.hit, -16, 0, "out"}, {s.length, 0}});
            clip.Event(kThrowEvent, s.hit);
        }
        {
            Clip& clip = rig_.Animation("stun", 1.2f);
            Sway(clip, "turret", 8.0f, 2.0f);
            // Swings around -10, from -28 to 8 degrees, so the crew hangs forward for most of the
            // clip.
            Sway(clip, "crew", 18.0f, 1.0f, 0.0f, -10.0f);
            Bob(clip, "hull", 0.01f, 6.0f);
        }
        {
            // One and a half turns leave the spoke looking as it did at the start, so the loop
            // still closes. `drive` does not key the turret, which leaves it free for the sway.
            Clip& clip = drive("fire_run_dmg", 0.5f, 1.5f, 2.0f);
            Sway(clip, "turret", 5.0f, 3.0f);
        }
        {
            Clip& radio = rig_.Animation("radio", look_.Length("radio", 2.0f));
            Sway(radio, "crew", 6.0f, 4.0f, 0.0f, 8.0f);
            radio.MoveAt("crew", {{0, 0, 0.04f}});
            Clip& loop = rig_.Animation("radio_loop", 1.2f);
            // Both radio sways start and end at 8 degrees, so the crew's angle carries over from
            // the first clip to the loop.
            Sway(loop, "crew", 6.0f, 3.0f, 0.0f, 8.0f);
        }
        {  // a bounce on the springs: also its quick burst, each fired at its first dip
            Strike s = StrikeOf(look_, "fall_end", 0.4f, 0.1f);
            Clip& clip = rig_.Animation("fall_end", s.length);
            const float d = s.length;
            // The hit must come before 60% of the length to keep these keys in order; with the
            // defaults they fall at 0.1 and 0.24 seconds.
            clip.MoveAt("hull", {{0, 0, 0}, {s.hit, 0, -0.05f, "out"}, {d * 0.6f, 0, 0.02f}, {d, 0, 0}});
            clip.RotateAt("barrel", {{0, 0}, {s.hit, 5, 0, "out"}, {d, 0}});
            clip.MoveAt("barrel", {{0, 0, 0}, {s.hit, -0.06f, 0, "out"}, {d, 0, 0}});
        }
        {
            Clip& clip = rig_.Animation("spawn", 0.6f);
            SpawnPop(clip, "bone_root", 0.6f);
            // The crew stays down inside the turret until 0.4, then pops up slightly too far and
            // settles.
            clip.MoveAt("crew", {{0, 0, -0.15f}, {0.4f, 0, -0.15f}, {0.55f, 0, 0.03f}, {0.6f, 0, 0}});
        }
        {
            Clip& clip = rig_.Animation("knock_back", 0.6f);
            // The root ends 0.45 back and does not return within the clip.
            clip.MoveAt("bone_root", {{0, 0, 0}, {0.25f, -0.35f, 0, "out"}, {0.6f, -0.45f, 0}});
            clip.RotateAt("hull", {{0, 0}, {0.2f, 6}, {0.45f, -2}, {0.6f, 0}});
            Wheels(clip, 0.3f);
        }
    }

    // A reference, so the look must outlive this object. It is declared before `rig_` because
    // members initialise in declaration order and `rig_` reads the collection from it.
    const Look& look_;
    float length_, height_, track_;
    PartRig rig_{look_.collection()};
};

}  // namespace

// Runs during static initialisation and enters the builder under the name a description gives as
// its kind.
RIGS_KIND("vehicle", BuildKind<VehicleRig>);

}  // namespace rigs
