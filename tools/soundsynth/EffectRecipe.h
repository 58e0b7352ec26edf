#pragma once
// EffectRecipe: one sound effect as layers of oscillators or noise, each with its envelope,
// pitch sweep, filters and drive, summed, given a short room echo and normalised to a peak.
//
//   sound S_WP_AR_FIRE_1                     # the clip name
//     peak -2  echo 0.045  feedback 0.25  wet 0.18
//     layer noise  dur 0.12 decay 0.03 lp 9000>1800 hp 300 gain 0
//     layer sine   dur 0.10 freq 170>55 decay 0.035 drive 1.5 gain -3
//   end
//   sound S_WP_AR_FIRE_2 like S_WP_AR_FIRE_1 pitch 0.94 seed 2
//
// "loop 1" makes a clip that loops without a seam: its layers hold full level (no envelope)
// and it is rendered twice over, keeping the second time, when filters and echo have settled;
// its oscillators should fit whole cycles into the length (1 s: any whole number of Hz).
//
// "like" copies another sound's recipe (earlier in any file) with its pitch scaled and its
// noise reseeded, for the variants a weapon cycles through.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecipeReader.h"

namespace soundsynth {

struct EffectLayer {
    Wave wave = Wave::Sine;
    float at = 0.0f;
    float dur = 0.1f;
    Sweep freq{440.0f, 440.0f, true};
    float sweepTime = 0.0f;  // 0: over the whole duration
    Envelope envelope;
    float gainDb = 0.0f;
    Sweep lowPass;   // unset: open
    Sweep highPass;  // unset: open
    float q = 0.707f;
    float duty = 0.5f;
    float vibrateHz = 0.0f, vibrateDepth = 0.0f;
    float tremoloHz = 0.0f, tremoloDepth = 0.0f;
    float drive = 0.0f;
    std::vector<float> arp;  // semitone steps, cycled every arpStep seconds
    float arpStep = 0.05f;
    std::uint32_t seed = 1;
};

struct EffectRecipe {
    std::string name;
    std::string where;  // file:line of its "sound" line
    float peakDb = -3.0f;
    float echoSeconds = 0.0f, echoFeedback = 0.3f, echoWet = 0.0f;
    float pitch = 1.0f;
    std::uint32_t seed = 0;
    bool loop = false;
    std::vector<EffectLayer> layers;
};

// Reads every "sound" block of a file; `known` holds the recipes read so far, for "like".
std::vector<EffectRecipe> ReadEffects(const std::vector<RecipeLine>& lines, const std::map<std::string, EffectRecipe>& known);

// Mono samples at rate, peak-normalised.
std::vector<float> RenderEffect(const EffectRecipe& recipe, int rate);

}  // namespace soundsynth
