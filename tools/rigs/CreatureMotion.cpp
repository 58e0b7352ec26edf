/*
 * Turns a table of clip names and timings into keyed animations for a creature whose bones are
 * known by role. ClipsOf picks a default set and overlays the description's settings on it;
 * AddClips then runs Make on each entry, and Make chooses an archetype function by name. Those
 * functions hold the poses as angles, offsets and scales, and write them through Motion, which
 * passes over roles the rig lacks and puts the key times in order. The same archetype can thus
 * serve a walker, a flier or a creature without arms, and one timing moves both the pose and the
 * event fired with it.
 */
#include "CreatureMotion.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace rigs::creature {

namespace {

using Keys = std::vector<Clip::Key>;

// Writes an archetype's keys on the bones of the roles a rig has.
class Motion {
public:
    // Roles and clip are kept by reference, so both must outlive the Motion; Make declares them
    // before it.
    Motion(const Roles& roles, Clip& clip) : r_(roles), clip_(clip), d_(clip.duration()) {}

    // An empty bone name means the rig lacks that role, so archetypes can write every part without
    // asking first. Clip appends keys and Clamp orders just the list of one call, so an archetype
    // must write each bone's rotation, shift or size once; a second call would start again at 0
    // behind the first one's last key.
    void Turn(const std::string& bone, const Keys& keys, const char* curve = nullptr) {
        if (!bone.empty()) clip_.RotateAt(bone, Clamp(keys), curve);
    }
    void Shift(const std::string& bone, const Keys& keys, const char* curve = nullptr) {
        if (!bone.empty()) clip_.MoveAt(bone, Clamp(keys), curve);
    }
    void Size(const std::string& bone, const Keys& keys, const char* curve = nullptr) {
        if (!bone.empty()) clip_.ScaleAt(bone, Clamp(keys), curve);
    }
    // the body's reach: moves scale with the rig's height
    float u(float v) const { return v * r_.height / 2.0f; }

    // wings beat `beats` times over the clip (down stroke then recovery), the far wing a touch late
    void Flap(int beats, float amplitude) {
        // The first near wing bone decides whether there are wings at all. Beyond this point
        // `beats` must be at least 1, as it divides the key times; callers that derive it from a
        // duration hold it up with std::max.
        if (r_.wingNear[0].empty()) return;
        Keys nearKeys, farKeys, tipNear, tipFar;
        for (int i = 0; i <= beats * 2; ++i) {
            float t = d_ * static_cast<float>(i) / static_cast<float>(beats * 2);
            // Even keys are the raised wing and odd keys the lowered one, so the beat starts and
            // ends raised and can loop. With amplitude 28 the near wing goes between 16.8 and -28,
            // and the far wing takes the same angles with the sign turned. The tips bend against
            // their own wing, at 11.2 when it is down and -8.4 when it is up.
            bool down = i % 2 == 1;
            nearKeys.push_back({t, down ? -amplitude : amplitude * 0.6f});
            farKeys.push_back({std::min(d_, t), down ? amplitude : -amplitude * 0.6f});
            tipNear.push_back({t, down ? amplitude * 0.4f : -amplitude * 0.3f});
            tipFar.push_back({t, down ? -amplitude * 0.4f : amplitude * 0.3f});
        }
        Turn(r_.wingNear[0], nearKeys);
        Turn(r_.wingFar[0], farKeys);
        Turn(r_.wingNear[1], tipNear);
        Turn(r_.wingFar[1], tipFar);
    }
    // the tail trails the body: each segment swings a little later and further
    void Sway(float amplitude, int cycles = 1) {
        for (int s = 0; s < 3; ++s) {
            if (r_.tail[s].empty()) continue;
            Keys keys;
            const int steps = cycles * 4;
            for (int i = 0; i <= steps; ++i) {
                // Four keys a cycle catch the zero crossings and peaks of the first segment's
                // sine. Each further segment lags by 0.6 radians and swings half the amplitude
                // more: amplitude 6 gives 6, 9 and 12. The phase grows by whole turns over the
                // clip, so a segment ends at the angle it began with, which needs `cycles` to stay
                // a whole number.
                float phase = static_cast<float>(i) / static_cast<float>(steps) * 6.2831853f * static_cast<float>(cycles) -
                              0.6f * static_cast<float>(s);
                keys.push_back({d_ * static_cast<float>(i) / static_cast<float>(steps), amplitude * (1.0f + 0.5f * s) * std::sin(phase)});
            }
            Turn(r_.tail[s], keys);
        }
    }
    // a bob of the whole body: walkers breathe from the hips, fliers rise and sink on the beat
    void Bob(float depth, int cycles = 1) {
        // Odd keys dip and even keys return to 0. With the same count as Flap the key times match:
        // Idle passes 2 to both, so a 1.6 s clip dips at 0.4 and 1.2, just where the wings are
        // down.
        Keys keys;
        for (int i = 0; i <= cycles * 2; ++i) {
            keys.push_back({d_ * static_cast<float>(i) / static_cast<float>(cycles * 2), 0.0f});
            keys.back().b = (i % 2) ? -u(depth) : 0.0f;
        }
        // A rig without a hip bone is moved by its root instead, so it still bobs.
        Shift(r_.hip.empty() ? r_.root : r_.hip, keys);
    }
    void Breathe(float degrees) {
        // One slow swell, back at zero by the end so that it loops. For 3 degrees the chest
        // reaches 3, the head -3.6 and the neck 2.4 at half time.
        Turn(r_.chest, {{0.0f, 0.0f}, {d_ * 0.5f, degrees}, {d_, 0.0f}});
        Turn(r_.head, {{0.0f, 0.0f}, {d_ * 0.5f, -degrees * 1.2f}, {d_, 0.0f}});
        Turn(r_.neck, {{0.0f, 0.0f}, {d_ * 0.5f, degrees * 0.8f}, {d_, 0.0f}});
    }
    // arms at rest, a little forward, with a breath of sway
    void ArmsAtRest(float sway, float nearForward = 20.0f) {
        // The near arm's angle is a parameter because Idle raises it to 75 for `aim` and otherwise
        // takes the rig's own rest angle. The lower arms get two equal keys, which holds them bent
        // for the whole clip.
        Turn(r_.armNear[0], {{0.0f, nearForward}, {d_ * 0.5f, nearForward + sway}, {d_, nearForward}});
        Turn(r_.armNear[1], {{0.0f, 25.0f}, {d_, 25.0f}});
        Turn(r_.armFar[0], {{0.0f, -10.0f}, {d_ * 0.5f, -10.0f - sway}, {d_, -10.0f}});
        Turn(r_.armFar[1], {{0.0f, 20.0f}, {d_, 20.0f}});
    }
    void Stride(float swing, int cycles, float lean) {
        for (int side = 0; side < 2; ++side) {
            const std::string* leg = side ? r_.legFar : r_.legNear;
            Keys upper, lower;
            for (int i = 0; i <= cycles * 4; ++i) {
                float t = d_ * static_cast<float>(i) / static_cast<float>(cycles * 4);
                // The far leg runs two of the four phases ahead, half a cycle, so one thigh is
                // forward while the other is back. With swing 36 the near thigh goes 36, 0, -36,
                // 0, 36, and its lower leg folds most, to -43.2, at the first quarter, as the
                // thigh passes the middle on its way back.
                int phase = (i + side * 2) % 4;
                upper.push_back({t, phase == 0 ? swing : phase == 2 ? -swing : 0.0f});
                lower.push_back({t, phase == 1 ? -swing * 1.2f : phase == 3 ? -swing * 0.3f : -swing * 0.5f});
            }
            Turn(leg[0], upper, "linear");
            Turn(leg[1], lower, "linear");
        }
        Turn(r_.chest, {{0.0f, -lean}, {d_, -lean}});
        Keys bob;
        for (int i = 0; i <= cycles * 2; ++i) bob.push_back({d_ * static_cast<float>(i) / static_cast<float>(cycles * 2), 0.0f, (i % 2) ? u(0.05f) : 0.0f});
        Shift(r_.hip, bob);
        // The arms make one swing over the clip whatever `cycles` is; Move passes 1, which keeps
        // them in step with the legs.
        Turn(r_.armNear[0], {{0.0f, 10.0f + swing * 0.6f}, {d_ * 0.5f, 10.0f - swing * 0.6f}, {d_, 10.0f + swing * 0.6f}});
        Turn(r_.armFar[0], {{0.0f, -swing * 0.6f}, {d_ * 0.5f, swing * 0.6f}, {d_, -swing * 0.6f}});
        Turn(r_.armNear[1], {{0.0f, 30.0f}, {d_, 30.0f}});
        Turn(r_.armFar[1], {{0.0f, 30.0f}, {d_, 30.0f}});
    }

    // the attacking part: anticipation at `a`, the blow at `t`, follow-through to `f`
    void Strike(float a, float t, float f, float power) {
        // `power` scales the key at `t` and leaves the first and last poses alone, so a stronger
        // blow still joins up with the same stance: the arm goes from 70 to 86 at power 1 and to
        // 102 at power 2, then returns to 70. The jaw, and the arms and head of a Body attack,
        // move by the same amount at any power.
        switch (r_.attack) {
            case Roles::Attack::Arm:
                Turn(r_.armNear[0], {{0.0f, 70.0f}, {a, 62.0f}, {t, 70.0f + 16.0f * power}, {f, 72.0f}, {d_, 70.0f}});
                Turn(r_.armNear[1], {{0.0f, 20.0f}, {d_, 20.0f}});
                Turn(r_.chest, {{0.0f, 0.0f}, {a, 4.0f}, {t, -8.0f * power}, {f, -2.0f}, {d_, 0.0f}});
                Shift(r_.hip, {{0.0f, 0.0f}, {a, u(0.02f), 0.0f}, {t, -u(0.06f) * power, -u(0.02f)}, {f, -u(0.02f), 0.0f}, {d_, 0.0f, 0.0f}});
                break;
            case Roles::Attack::Mouth:
                Turn(r_.neck, {{0.0f, 0.0f}, {a, 18.0f}, {t, -14.0f * power}, {f, -6.0f}, {d_, 0.0f}});
                Turn(r_.head, {{0.0f, 0.0f}, {a, 14.0f}, {t, -16.0f * power}, {f, -6.0f}, {d_, 0.0f}});
                Turn(r_.jaw, {{0.0f, 0.0f}, {a, -6.0f}, {t, -34.0f}, {f, -24.0f}, {d_, 0.0f}});
                Turn(r_.chest, {{0.0f, 0.0f}, {a, 6.0f}, {t, -6.0f * power}, {d_, 0.0f}});
                break;
            case Roles::Attack::Body:
                Size(r_.chest, {{0.0f, 1.0f, 1.0f}, {a, 1.1f, 0.86f}, {t, 0.9f + 0.08f * power, 1.14f + 0.04f * power}, {f, 1.02f, 0.98f}, {d_, 1.0f, 1.0f}});
                Turn(r_.armNear[0], {{0.0f, 20.0f}, {a, -20.0f}, {t, 110.0f}, {f, 60.0f}, {d_, 20.0f}});
                Turn(r_.armFar[0], {{0.0f, -10.0f}, {a, 20.0f}, {t, -110.0f}, {f, -60.0f}, {d_, -10.0f}});
                Turn(r_.head, {{0.0f, 0.0f}, {a, 8.0f}, {t, -10.0f}, {d_, 0.0f}});
                break;
        }
    }

private:
    // keys beyond the clip are pulled in, keys at one time are kept apart, so every timeline is in order
    Keys Clamp(Keys keys) const {
        // Starting below zero lets a first key at 0 through untouched. A key that does not come
        // after its predecessor is pushed 0.001 s past it, so 0.5 followed by 0.3 becomes 0.5 and
        // 0.501. Near the end there may be no room left and several keys land on the duration; the
        // loop below then drops the earlier ones and keeps the last, because that one holds the
        // pose the clip must finish in. std::clamp needs the duration not to be negative.
        float last = -1.0f;
        for (Clip::Key& k : keys) {
            k.time = std::clamp(k.time, 0.0f, d_);
            if (k.time <= last) k.time = std::min(d_, last + 0.001f);
            last = k.time;
        }
        while (keys.size() > 1 && keys[keys.size() - 2].time >= keys.back().time) keys.erase(keys.end() - 2);
        return keys;
    }

    const Roles& r_;
    Clip& clip_;
    float d_;
};

// ---- archetypes ----------------------------------------------------------------------------

void Idle(Motion& m, const Roles& r, float d, bool aim) {
    if (r.flies) {
        m.Flap(2, 28.0f);
        m.Bob(0.06f, 2);
    } else {
        m.Bob(0.025f);
    }
    m.Breathe(3.0f);
    // `aim` differs from `idle` in this one angle, besides whatever duration its timing gives.
    m.ArmsAtRest(4.0f, aim ? 75.0f : r.restNear);
    m.Sway(6.0f);
    (void)d;
}

void Move(Motion& m, const Roles& r, bool run) {
    if (r.flies) {
        m.Flap(run ? 3 : 2, run ? 38.0f : 32.0f);
        m.Bob(0.08f, run ? 3 : 2);
        // Clamp pulls the key at 100 back to the clip's end, so the lean holds from start to
        // finish without Move having to know the duration.
        m.Turn(r.chest, {{0.0f, run ? -12.0f : -6.0f}, {100.0f, run ? -12.0f : -6.0f}});
        m.Turn(r.head, {{0.0f, run ? 8.0f : 4.0f}, {100.0f, run ? 8.0f : 4.0f}});
        m.Sway(10.0f, run ? 2 : 1);
        return;
    }
    m.Stride(run ? 36.0f : 22.0f, 1, run ? 10.0f : 3.0f);
    m.Sway(8.0f, 2);
    m.Turn(r.head, {{0.0f, run ? 6.0f : 2.0f}, {100.0f, run ? 6.0f : 2.0f}});
}

// one blow at t: braced before it, recoil, settle
void Shot(Motion& m, const Roles& r, float d, float t, float power) {
    // The wind-up takes at most 0.25 s and shrinks for early blows so that it still fits before
    // them. A blow at 0.1 in a 0.6 s clip braces at 0.02 and follows through to 0.35; one at 1.5
    // in a 1.8 s clip braces at 1.25 and follows through to 1.65, half of what remains. At t = 0
    // both moments meet at 0 and Clamp spaces them out.
    const float a = std::max(0.0f, t - std::min(0.25f, t * 0.6f + 0.02f));
    m.Strike(a, t, t + std::min(0.25f, (d - t) * 0.5f), power);
    if (r.flies) m.Flap(1, 24.0f);
    m.Sway(5.0f);
}

// a stream from first to last: windup, a shake on every beat, release
void Spray(Motion& m, const Roles& r, float d, float first, float last) {
    const float a = std::max(0.0f, first * 0.6f);
    // A mouth sweeps once between `first` and `last` with the jaw held open; the beat-by-beat
    // shake below is for the other attacks.
    if (r.attack == Roles::Attack::Mouth) {
        m.Turn(r.neck, {{0.0f, 0.0f}, {a, 20.0f}, {first, -12.0f}, {(first + last) / 2, -8.0f}, {last, -12.0f}, {d, 0.0f}});
        m.Turn(r.head, {{0.0f, 0.0f}, {a, 16.0f}, {first, -18.0f}, {(first + last) / 2, -22.0f}, {last, -18.0f}, {d, 0.0f}});
        m.Turn(r.jaw, {{0.0f, 0.0f}, {a, -8.0f}, {first, -36.0f}, {last, -36.0f}, {d, 0.0f}});
    } else {
        Clip::Key k[] = {{0.0f, 70.0f}, {a, 60.0f}};
        Keys arm(std::begin(k), std::end(k)), chest = {{0.0f, 0.0f}, {a, 5.0f}};
        // About one beat every 0.1 s, and at least two. From 0.35 to 1.0 that makes 6 beats, so 7
        // keys about 0.108 s apart, with the arm going between 72 and 78. If `first` equals
        // `last`, the three beat keys share one time and Clamp sets them 0.001 s apart.
        int beats = std::max(2, static_cast<int>((last - first) / 0.1f));
        for (int i = 0; i <= beats; ++i) {
            float t = first + (last - first) * static_cast<float>(i) / static_cast<float>(beats);
            arm.push_back({t, (i % 2) ? 78.0f : 72.0f});
            chest.push_back({t, (i % 2) ? -5.0f : -2.0f});
        }
        arm.push_back({d, 70.0f});
        chest.push_back({d, 0.0f});
        // An Arm attacker shakes both arms alike. A Body attacker throws them wide to opposite
        // sides and holds them there, with the shake left to the chest.
        if (r.attack == Roles::Attack::Arm) {
            m.Turn(r.armNear[0], arm);
            m.Turn(r.armFar[0], arm);
        } else {
            m.Turn(r.armNear[0], {{0.0f, 20.0f}, {a, 60.0f}, {first, 120.0f}, {last, 130.0f}, {d, 20.0f}});
            m.Turn(r.armFar[0], {{0.0f, -10.0f}, {a, -60.0f}, {first, -120.0f}, {last, -130.0f}, {d, -10.0f}});
        }
        m.Turn(r.chest, chest);
        m.Shift(r.hip, {{0.0f, 0.0f, 0.0f}, {first, -m.u(0.04f), -m.u(0.03f)}, {last, -m.u(0.04f), -m.u(0.03f)}, {d, 0.0f, 0.0f}});
    }
    // Longer streams get more wing beats and tail swings: 1.3 s gives 2 beats and 1 swing. The
    // floor of 1 matters because both counts end up as divisors.
    if (r.flies) m.Flap(std::max(1, static_cast<int>(d / 0.6f)), 22.0f);
    m.Sway(6.0f, std::max(1, static_cast<int>(d / 0.8f)));
}

// arms and body raised high, brought down on the moment
void Slam(Motion& m, const Roles& r, float d, float t) {
    // The raise fills three quarters of the time before the blow, which leaves the last quarter
    // for a fast drop. For a blow at 0.6 in a 1.2 s clip the top is at 0.45 and the low pose holds
    // on to 0.9.
    const float up = std::max(0.0f, t * 0.75f), f = t + std::min(0.3f, (d - t) * 0.5f);
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {up, 165.0f}, {t, 40.0f}, {f, 30.0f}, {d, 20.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {up, 160.0f}, {t, 35.0f}, {f, 25.0f}, {d, -10.0f}});
    m.Turn(r.chest, {{0.0f, 0.0f}, {up, 12.0f}, {t, -22.0f}, {f, -18.0f}, {d, 0.0f}});
    m.Turn(r.neck, {{0.0f, 0.0f}, {up, 16.0f}, {t, -20.0f}, {d, 0.0f}});
    m.Shift(r.hip, {{0.0f, 0.0f, 0.0f}, {up, 0.0f, m.u(0.06f)}, {t, m.u(0.06f), -m.u(0.14f)}, {f, m.u(0.04f), -m.u(0.1f)}, {d, 0.0f, 0.0f}});
    if (r.flies) m.Flap(2, 34.0f);
    m.Sway(10.0f);
}

// hands (or head) raised to gather, a tremble while it builds, the release on the moment
void Cast(Motion& m, const Roles& r, float d, float t, float hold) {
    // Gathering peaks from half of `t`, and the release pose lasts until a little after `hold`,
    // which Make fills with the timing's last moment. With d = 1.6 and both moments at 1.1, `g` is
    // 0.55 and `end` is 1.34. If `end` falls past the clip, Clamp brings it back, and where a
    // closing key at `d` follows, that key wins.
    const float g = std::max(0.0f, t * 0.5f), end = std::max(t, hold) + std::min(0.3f, d * 0.15f);
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {g, 140.0f}, {t * 0.85f, 150.0f}, {t, 95.0f}, {end, 100.0f}, {d, 20.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {g, 150.0f}, {t * 0.85f, 158.0f}, {t, 110.0f}, {end, 110.0f}, {d, -10.0f}});
    m.Turn(r.armNear[1], {{0.0f, 25.0f}, {g, 10.0f}, {t, 0.0f}, {d, 25.0f}});
    m.Turn(r.head, {{0.0f, 0.0f}, {g, 14.0f}, {t, -8.0f}, {end, -4.0f}, {d, 0.0f}});
    m.Turn(r.neck, {{0.0f, 0.0f}, {g, 12.0f}, {t, -10.0f}, {d, 0.0f}});
    m.Turn(r.jaw, {{0.0f, 0.0f}, {g, -10.0f}, {t, -30.0f}, {end, -26.0f}, {d, 0.0f}});
    m.Shift(r.hip, {{0.0f, 0.0f, 0.0f}, {g, 0.0f, m.u(0.08f)}, {t, 0.0f, m.u(0.1f)}, {end, 0.0f, m.u(0.06f)}, {d, 0.0f, 0.0f}});
    m.Size(r.chest, {{0.0f, 1.0f, 1.0f}, {t * 0.9f, 1.06f, 1.06f}, {t, 0.96f, 0.96f}, {end, 1.0f, 1.0f}});
    if (r.flies) m.Flap(std::max(2, static_cast<int>(d / 0.5f)), 30.0f);
    m.Sway(8.0f, 2);
}

// head back and chest out, the cry on the moment, shaking while it lasts
void Roar(Motion& m, const Roles& r, float d, float t) {
    const float a = t * 0.7f;
    Keys head = {{0.0f, 0.0f}, {a, 24.0f}}, chest = {{0.0f, 0.0f}, {a, 10.0f}};
    // Shake keys are 0.1 s apart from the cry until 85% of the clip, which leaves the rest for
    // settling. With d = 1.6 and t = 0.6 they run from 0.6 to 1.3. A cry at or after the 85% mark
    // gets no shake keys, and the head goes straight from its drawn-back pose at `a` to rest; the
    // jaw's key at 85% is then moved by Clamp to just after `t`.
    for (float s = t; s < d * 0.85f; s += 0.1f) {
        head.push_back({s, ((static_cast<int>((s - t) / 0.1f)) % 2) ? 30.0f : 26.0f});
        chest.push_back({s, ((static_cast<int>((s - t) / 0.1f)) % 2) ? 14.0f : 12.0f});
    }
    head.push_back({d, 0.0f});
    chest.push_back({d, 0.0f});
    m.Turn(r.head, head);
    m.Turn(r.chest, chest);
    m.Turn(r.neck, {{0.0f, 0.0f}, {a, 16.0f}, {d * 0.85f, 18.0f}, {d, 0.0f}});
    m.Turn(r.jaw, {{0.0f, 0.0f}, {a, -8.0f}, {t, -40.0f}, {d * 0.85f, -40.0f}, {d, 0.0f}});
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {a, 60.0f}, {t, 150.0f}, {d * 0.85f, 150.0f}, {d, 20.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {a, 60.0f}, {t, 145.0f}, {d * 0.85f, 145.0f}, {d, -10.0f}});
    m.Size(r.chest, {{0.0f, 1.0f, 1.0f}, {t, 1.08f, 1.08f}, {d * 0.85f, 1.08f, 1.08f}, {d, 1.0f, 1.0f}});
    if (r.flies) m.Flap(std::max(2, static_cast<int>(d / 0.45f)), 40.0f);
    m.Sway(12.0f, 2);
}

// The recoil peaks at a quarter of the clip, 0.0875 s into one of 0.35 s, and the slower return
// ends on the same values it started from.
void Hit(Motion& m, const Roles& r, float d) {
    m.Turn(r.chest, {{0.0f, 0.0f}, {d * 0.25f, 14.0f}, {d * 0.6f, 4.0f}, {d, 0.0f}});
    m.Turn(r.head, {{0.0f, 0.0f}, {d * 0.25f, 18.0f}, {d * 0.6f, 4.0f}, {d, 0.0f}});
    m.Turn(r.neck, {{0.0f, 0.0f}, {d * 0.25f, 14.0f}, {d, 0.0f}});
    m.Shift(r.hip.empty() ? r.root : r.hip, {{0.0f, 0.0f, 0.0f}, {d * 0.25f, -m.u(0.1f), -m.u(0.02f)}, {d * 0.6f, -m.u(0.03f), 0.0f}, {d, 0.0f, 0.0f}});
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {d * 0.25f, -10.0f}, {d, 20.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {d * 0.25f, 30.0f}, {d, -10.0f}});
    if (r.flies) m.Flap(1, 40.0f);
    m.Sway(16.0f);
}

// a last flinch, then down on its back and it stays down; a winged flier rolls belly up round
// its body and drops out of the air
void Die(Motion& m, const Roles& r, float d) {
    // The flinch peaks at 20% and the body is down at 70%. The remaining time holds a small
    // rebound: in a 1.2 s clip the root reaches 78 degrees at 0.84, falls back to 72 at 0.984 and
    // rests at 76. The last keys are deliberately not the starting pose, as the body must stay on
    // the ground.
    const float f = d * 0.2f, down = d * 0.7f;
    if (r.flies && !r.wingNear[0].empty()) {
        // A winged flier turns round its hip, so the root keeps its place and angle; the general
        // case below tips the whole figure over at the root.
        m.Turn(r.hip, {{0.0f, 0.0f}, {f, -12.0f}, {down, 160.0f}, {down + (d - down) * 0.4f, 150.0f}, {d, 156.0f}});
        m.Shift(r.hip, {{0.0f, 0.0f, 0.0f}, {f, 0.0f, m.u(0.08f)}, {down, -m.u(0.1f), -m.u(0.8f)}, {d, -m.u(0.1f), -m.u(0.8f)}});
        m.Turn(r.neck, {{0.0f, 0.0f}, {f, 20.0f}, {down, -30.0f}, {d, -36.0f}});
        m.Turn(r.head, {{0.0f, 0.0f}, {f, 24.0f}, {down, -20.0f}, {d, -24.0f}});
        m.Turn(r.jaw, {{0.0f, 0.0f}, {f, -30.0f}, {down, -14.0f}, {d, -14.0f}});
        // the wings spread limp along the ground
        m.Turn(r.wingNear[0], {{0.0f, 0.0f}, {f, 40.0f}, {down, 70.0f}, {d, 76.0f}});
        m.Turn(r.wingFar[0], {{0.0f, 0.0f}, {f, -40.0f}, {down, 56.0f}, {d, 62.0f}});
        m.Turn(r.wingNear[1], {{0.0f, 0.0f}, {down, 30.0f}, {d, 34.0f}});
        m.Turn(r.wingFar[1], {{0.0f, 0.0f}, {down, 24.0f}, {d, 28.0f}});
        m.Turn(r.legNear[0], {{0.0f, 0.0f}, {down, 40.0f}, {d, 34.0f}});
        m.Turn(r.legFar[0], {{0.0f, 0.0f}, {down, 30.0f}, {d, 26.0f}});
        m.Sway(18.0f);
        return;
    }
    // Fliers without wings still have to come down from the air, so they sink further than a
    // walker does.
    const float drop = r.flies ? -m.u(0.5f) : -m.u(0.08f);
    m.Turn(r.root, {{0.0f, 0.0f}, {f, -6.0f}, {down, 78.0f}, {down + (d - down) * 0.4f, 72.0f}, {d, 76.0f}});
    m.Shift(r.root, {{0.0f, 0.0f, 0.0f}, {f, m.u(0.04f), m.u(0.04f)}, {down, -m.u(0.2f), drop}, {d, -m.u(0.2f), drop}});
    m.Turn(r.head, {{0.0f, 0.0f}, {f, 24.0f}, {down, -16.0f}, {d, -10.0f}});
    m.Turn(r.jaw, {{0.0f, 0.0f}, {f, -30.0f}, {down, -18.0f}, {d, -18.0f}});
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {f, 120.0f}, {down, 160.0f}, {d, 150.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {f, 100.0f}, {down, 140.0f}, {d, 130.0f}});
    m.Turn(r.legNear[0], {{0.0f, 0.0f}, {down, 30.0f}, {d, 20.0f}});
    m.Sway(20.0f);
}

void Reload(Motion& m, const Roles& r, float d) {
    // The near arm starts and ends at 70, the angle at which an Arm attack's shot and spray also
    // begin and end, while the far arm makes two moves toward it in between.
    m.Turn(r.armNear[0], {{0.0f, 70.0f}, {d * 0.2f, 30.0f}, {d * 0.5f, 20.0f}, {d * 0.7f, 30.0f}, {d, 70.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {d * 0.3f, 60.0f}, {d * 0.45f, 40.0f}, {d * 0.6f, 65.0f}, {d, -10.0f}});
    m.Turn(r.armFar[1], {{0.0f, 20.0f}, {d * 0.3f, 80.0f}, {d * 0.6f, 70.0f}, {d, 20.0f}});
    m.Turn(r.head, {{0.0f, 0.0f}, {d * 0.3f, -14.0f}, {d * 0.7f, -12.0f}, {d, 0.0f}});
    m.Turn(r.chest, {{0.0f, 0.0f}, {d * 0.3f, -6.0f}, {d * 0.7f, -6.0f}, {d, 0.0f}});
    if (r.flies) m.Flap(2, 26.0f);
    m.Sway(5.0f);
}

void Throw(Motion& m, const Roles& r, float d, float t) {
    // A mouth attacker has no throwing arm to show, so it uses the ordinary blow at the same
    // moment.
    if (r.attack == Roles::Attack::Mouth) return Shot(m, r, d, t, 1.0f);
    // The arm is furthest back at 80% of `t`, then whips through 200 degrees to the release: for t
    // = 0.3 that is from -70 at 0.24 to 130 at 0.3.
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {t * 0.8f, -70.0f}, {t, 130.0f}, {t + (d - t) * 0.4f, 100.0f}, {d, 20.0f}});
    m.Turn(r.armNear[1], {{0.0f, 25.0f}, {t * 0.8f, 80.0f}, {t, 10.0f}, {d, 25.0f}});
    m.Turn(r.chest, {{0.0f, 0.0f}, {t * 0.8f, 12.0f}, {t, -14.0f}, {d, 0.0f}});
    m.Shift(r.hip, {{0.0f, 0.0f, 0.0f}, {t * 0.8f, -m.u(0.05f), 0.0f}, {t, m.u(0.08f), -m.u(0.03f)}, {d, 0.0f, 0.0f}});
    m.Sway(8.0f);
}

// a call for help: the far hand to the head, looking round
void Radio(Motion& m, const Roles& r, float d, float t, bool loop) {
    // The opening clip lifts the far arm and leaves it at 140 and 120 degrees, and the loop begins
    // and ends on those same angles, so the two join without a jump. In the loop `in` is 0 and the
    // second key repeats the first, which Clamp moves on by 0.001 s.
    const float in = loop ? 0.0f : std::min(0.3f, d * 0.2f);
    m.Turn(r.armFar[0], {{0.0f, loop ? 140.0f : -10.0f}, {in, 140.0f}, {d * 0.5f, 144.0f}, {d, loop ? 140.0f : 140.0f}});
    m.Turn(r.armFar[1], {{0.0f, loop ? 120.0f : 20.0f}, {in, 120.0f}, {d, 120.0f}});
    m.Turn(r.head, {{0.0f, 0.0f}, {d * 0.3f, 8.0f}, {d * 0.6f, -6.0f}, {d, 0.0f}});
    m.Turn(r.jaw, {{0.0f, 0.0f}, {d * 0.25f, -14.0f}, {d * 0.4f, 0.0f}, {d * 0.65f, -14.0f}, {d, 0.0f}});
    // The near arm's gesture belongs to the opening clip and peaks at its moment; the loop leaves
    // that arm unkeyed.
    if (!loop && t > 0.0f) m.Turn(r.armNear[0], {{0.0f, 20.0f}, {t * 0.8f, 30.0f}, {t, 110.0f}, {d, 60.0f}});
    if (r.flies) m.Flap(2, 26.0f);
    m.Bob(0.02f);
    m.Sway(6.0f);
}

// coming down on its feet: the squash on the moment, back up after
void Land(Motion& m, const Roles& r, float d, float t) {
    // The body starts above its standing height, so the fall is part of the clip. Landing at 0.1
    // in a 0.4 s clip, it is lowest at 0.1, nearly up at 0.25 and level at the end.
    m.Shift(r.hip.empty() ? r.root : r.hip, {{0.0f, 0.0f, m.u(0.2f)}, {t, 0.0f, -m.u(0.16f)}, {t + (d - t) * 0.5f, 0.0f, -m.u(0.04f)}, {d, 0.0f, 0.0f}});
    m.Turn(r.chest, {{0.0f, 8.0f}, {t, -16.0f}, {d, 0.0f}});
    m.Turn(r.armNear[0], {{0.0f, 120.0f}, {t, 40.0f}, {d, 20.0f}});
    m.Turn(r.armFar[0], {{0.0f, 110.0f}, {t, 30.0f}, {d, -10.0f}});
    m.Turn(r.legNear[0], {{0.0f, 30.0f}, {t, 50.0f}, {d, 0.0f}});
    m.Turn(r.legNear[1], {{0.0f, -20.0f}, {t, -80.0f}, {d, 0.0f}});
    m.Turn(r.legFar[0], {{0.0f, 20.0f}, {t, 45.0f}, {d, 0.0f}});
    m.Turn(r.legFar[1], {{0.0f, -20.0f}, {t, -75.0f}, {d, 0.0f}});
    if (r.flies) m.Flap(1, 40.0f);
    m.Sway(14.0f);
}

// comes into being: grows out of nothing with an overshoot, then a shake
void Spawn(Motion& m, const Roles& r, float d) {
    // Width and height go opposite ways at each overshoot, 1.12 by 0.9 and then 0.94 by 1.06,
    // before settling at 1.
    m.Size(r.root, {{0.0f, 0.05f, 0.05f}, {d * 0.45f, 1.12f, 0.9f}, {d * 0.65f, 0.94f, 1.06f}, {d * 0.85f, 1.02f, 0.98f}, {d, 1.0f, 1.0f}});
    m.Turn(r.head, {{0.0f, 0.0f}, {d * 0.6f, 12.0f}, {d, 0.0f}});
    if (r.flies) m.Flap(2, 36.0f);
    m.Sway(10.0f);
}

// a leap up and in (mounting a vehicle), landing crouched
void Jump(Motion& m, const Roles& r, float d) {
    // The last key leaves the root 0.3 forward, scaled by height, and the knees bent, so the
    // figure does not return to where it leapt from.
    m.Shift(r.root, {{0.0f, 0.0f, 0.0f}, {d * 0.25f, 0.0f, -m.u(0.12f)}, {d * 0.55f, m.u(0.2f), m.u(0.6f)}, {d * 0.85f, m.u(0.3f), 0.0f}, {d, m.u(0.3f), 0.0f}});
    m.Turn(r.armNear[0], {{0.0f, 20.0f}, {d * 0.25f, -30.0f}, {d * 0.55f, 150.0f}, {d, 40.0f}});
    m.Turn(r.armFar[0], {{0.0f, -10.0f}, {d * 0.25f, -40.0f}, {d * 0.55f, 140.0f}, {d, 30.0f}});
    m.Turn(r.legNear[0], {{0.0f, 0.0f}, {d * 0.25f, 40.0f}, {d * 0.55f, 10.0f}, {d, 40.0f}});
    m.Turn(r.legNear[1], {{0.0f, 0.0f}, {d * 0.25f, -70.0f}, {d * 0.55f, -20.0f}, {d, -70.0f}});
    if (r.flies) m.Flap(2, 40.0f);
    m.Sway(10.0f);
}

// A negative `last` means a single moment: T("shot", 0.6f, 0.1f) gives a `last` of 0.1.
Timing T(const char* archetype, float duration, float first = 0.0f, float last = -1.0f) {
    return {archetype, duration, first, last < 0.0f ? first : last};
}

}  // namespace

// Default timings, in seconds; several names share an archetype and differ in timing alone, as
// atk_6 and atk_10 do with "slam". ClipsOf can replace an entry but never adds one.
std::vector<std::pair<std::string, Timing>> BossClips() {
    return {
        {"idle", T("idle", 1.6f)},           {"walk", T("walk", 1.0f)},           {"run", T("run", 0.6f)},
        {"aim", T("aim", 1.2f)},             {"atk", T("shot", 0.6f, 0.1f)},      {"atk_r", T("shot", 0.6f, 0.1f)},
        {"atk_1", T("spray", 1.3f, 0.35f, 1.0f)}, {"atk_2", T("heavy", 1.8f, 1.5f)}, {"atk_3", T("spray", 1.6f, 0.4f, 1.3f)},
        {"atk_4", T("cast", 1.6f, 1.1f)},    {"atk_5", T("roar", 2.0f, 1.4f)},    {"atk_6", T("slam", 1.2f, 0.6f)},
        {"atk_7", T("shot", 0.8f, 0.3f)},    {"atk_8", T("spray", 1.2f, 0.3f, 0.9f)}, {"atk_9", T("cast", 1.4f, 0.9f)},
        {"atk_10", T("slam", 1.4f, 0.8f)},   {"action_1", T("slam", 1.2f, 0.6f)}, {"action_2", T("roar", 1.6f, 0.6f)},
        {"action_3", T("cast", 1.4f, 0.9f)}, {"action_4", T("shot", 0.8f, 0.35f)}, {"dmg01", T("hit", 0.35f)},
        {"die01", T("die", 1.2f)},           {"reload", T("reload", 1.0f)},       {"throw", T("throw", 0.8f, 0.3f)},
        {"radio", T("radio", 2.1f, 1.9f)},   {"radio_loop", T("radio_loop", 1.0f)}, {"fall_end", T("land", 0.4f, 0.1f)},
        {"spawn", T("spawn", 1.0f)},         {"victory", T("roar", 2.5f, 0.6f)},  {"tankon", T("jump", 1.0f)},
    };
}

std::vector<std::pair<std::string, Timing>> PetClips() {
    return {{"idle", T("idle", 1.2f)}, {"walk", T("walk", 0.9f)},  {"run", T("run", 0.5f)},   {"atk", T("shot", 0.5f, 0.12f)},
            {"dmg01", T("hit", 0.3f)}, {"die01", T("die", 0.9f)}, {"spawn", T("spawn", 0.8f)}};
}

std::vector<std::pair<std::string, Timing>> FlyOverClips() {
    return {{"fly_loop", T("run", 0.8f)}, {"fly_action", T("roar", 1.35f, 0.34f)}};
}

// On failure the result is an empty list and `error` says why, so callers can tell it from a valid
// set, none of which is empty. Without a "clips" setting the boss set is used.
std::vector<std::pair<std::string, Timing>> ClipsOf(const Description& d, std::string& error) {
    auto set = d.settings.find("clips");
    const std::string which = set == d.settings.end() ? "boss" : set->second;
    auto clips = which == "pet" ? PetClips() : which == "flyover" ? FlyOverClips() : BossClips();
    if (which != "pet" && which != "flyover" && which != "boss") {
        error = "'set clips " + which + "': the clip sets are boss, pet and flyover";
        return {};
    }
    for (auto& [name, timing] : clips) {
        auto retimed = d.settings.find("clip." + name);
        if (retimed == d.settings.end()) continue;
        std::istringstream words(retimed->second);
        Timing t;
        // The marker survives if the setting has no fourth word, and `last` then copies `first`:
        // "shot 0.6 0.1" ends with 0.1 for both, while "spray 1.2 0.3 0.9" keeps 0.9. Archetype
        // and duration are required, and the duration must be above zero.
        t.last = -1.0f;
        if (!(words >> t.archetype >> t.duration) || t.duration <= 0.0f) {
            error = "'set clip." + name + " " + retimed->second + "' is not <archetype> <seconds> [first] [last]";
            return {};
        }
        words >> t.first >> t.last;
        if (t.last < 0.0f) t.last = t.first;
        static const char* const kArchetypes[] = {"idle", "aim",   "walk", "run",    "shot",  "heavy", "spray", "slam",
                                                  "cast", "roar",  "hit",  "die",    "reload", "throw", "radio", "radio_loop",
                                                  "land", "spawn", "jump"};
        // The names here must match the chain in Make, which writes no keys for a name it does not
        // know. A new archetype has to be added in both places.
        if (std::find(std::begin(kArchetypes), std::end(kArchetypes), t.archetype) == std::end(kArchetypes)) {
            error = "'set clip." + name + " " + retimed->second + "': no archetype '" + t.archetype + "'";
            return {};
        }
        if (t.first > t.duration || t.last > t.duration) {
            error = "'set clip." + name + " " + retimed->second + "': its moments fall after its end";
            return {};
        }
        timing = t;
    }
    // The loop above looks up just the names in the set, so a misspelt or foreign "clip." setting
    // would pass unnoticed without this second look from the settings' side. The "clips" key
    // itself lacks the dot and is skipped.
    for (const auto& [key, value] : d.settings) {
        if (key.rfind("clip.", 0) != 0) continue;
        bool known = false;
        for (const auto& clip : clips) known = known || "clip." + clip.first == key;
        if (!known) {
            error = "'set " + key + "' retimes a clip the " + which + " clip set does not have";
            return {};
        }
    }
    return clips;
}

Clip Make(const Roles& rigRoles, const std::string& name, const Timing& t) {
    // A copy, because the swap below must not reach the rig's own roles or the clips made after
    // this one.
    Roles roles = rigRoles;
    if (name == "atk_r") {
        // the second gun: the far arm fires
        std::swap(roles.armNear, roles.armFar);
    }
    Clip clip(t.duration);
    Motion m(roles, clip);
    const std::string& a = t.archetype;
    const float d = t.duration;
    if (a == "idle" || a == "aim") Idle(m, roles, d, a == "aim");
    else if (a == "walk" || a == "run") Move(m, roles, a == "run");
    else if (a == "shot") Shot(m, roles, d, t.first, 1.0f);
    else if (a == "heavy") Shot(m, roles, d, t.first, 2.0f);
    else if (a == "spray") Spray(m, roles, d, t.first, t.last);
    else if (a == "slam") Slam(m, roles, d, t.first);
    else if (a == "cast") Cast(m, roles, d, t.first, t.last);
    else if (a == "roar") Roar(m, roles, d, t.first);
    else if (a == "hit") Hit(m, roles, d);
    else if (a == "die") Die(m, roles, d);
    else if (a == "reload") Reload(m, roles, d);
    else if (a == "throw") Throw(m, roles, d, t.first);
    else if (a == "radio" || a == "radio_loop") Radio(m, roles, d, t.first, a == "radio_loop");
    else if (a == "land") Land(m, roles, d, t.first);
    else if (a == "spawn") Spawn(m, roles, d);
    else if (a == "jump") Jump(m, roles, d);
    // The event sits on the timing's first moment, the same one the pose is built around, so
    // retiming either clip moves both together. It goes by clip name, whatever archetype the clip
    // was given.
    if (name == "atk" || name == "atk_r") clip.Event("shoot", t.first);
    return clip;
}

// Declares the one event that Make can write, then adds the clips in table order under their own
// names.
void AddClips(RigBuilder& rig, const Roles& roles, const std::vector<std::pair<std::string, Timing>>& clips) {
    rig.Events({"shoot"});
    for (const auto& [name, timing] : clips) rig.AnimationOfThisRig(name, Make(roles, name, timing));
}

// The argument is already a copy, so the caller's place stays as it was. Offset and size grow
// together: at size 1.5 an x of 0.4 and a width of 1 become 0.6 and 1.5.
Place Scaled(Place place, float size) {
    place.x *= size, place.y *= size, place.width *= size, place.height *= size;
    return place;
}

}  // namespace rigs::creature
