/*
 * Turns parsed recipe lines into effect recipes and renders one recipe to mono samples.
 * ReadEffects walks the lines as a small state machine: while a sound is open, ReadLayer adds
 * layers to it and ReadSound changes its settings. RenderEffect works from the finished recipe
 * alone: it sizes a buffer, sums the layers into it, runs the echo over the sum and scales the
 * result to the peak. A setting that is not given keeps its struct default or, in a copy, the
 * value of the copied sound.
 */
#include "EffectRecipe.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

const std::vector<std::string> kSoundKeys = {"peak", "echo", "feedback", "wet", "pitch", "seed", "loop"};
const std::vector<std::string> kLayerKeys = {"at",    "dur",   "freq",    "sweep",   "attack",   "hold",
                                             "decay", "sustain", "release", "gain",  "lp",       "hp",
                                             "q",     "duty",  "vibrate", "vibdepth", "tremolo", "tremdepth",
                                             "drive", "arp",   "step",    "seed"};

// Runs on the "sound" line itself and again on each settings line inside the block, so it changes
// only the keys it finds. The range checks then look at the whole recipe, copied values included.
void ReadSound(const RecipeLine& line, std::size_t first, EffectRecipe& recipe) {
    const auto settings = Settings(line, first, kSoundKeys);
    Read(line, settings, "peak", recipe.peakDb);
    Read(line, settings, "echo", recipe.echoSeconds);
    Read(line, settings, "feedback", recipe.echoFeedback);
    Read(line, settings, "wet", recipe.echoWet);
    float pitch = 1.0f, seed = 0.0f;
    Read(line, settings, "pitch", pitch);
    Read(line, settings, "seed", seed);
    float loop = recipe.loop ? 1.0f : 0.0f;
    Read(line, settings, "loop", loop);
    recipe.loop = loop != 0.0f;
    if (pitch <= 0.0f) throw RecipeError(line, "'pitch' must be above 0");
    // Pitch multiplies and seed adds, so a copy varies what it inherits: a base at pitch 0.9
    // copied with pitch 0.9 ends at 0.81. The neutral 1 and 0 leave the recipe alone when the keys
    // are missing.
    recipe.pitch *= pitch;
    recipe.seed += std::uint32_t(seed);
    if (recipe.peakDb > 0.0f) throw RecipeError(line, "'peak' above 0 dB would clip");
    // RenderEffect divides by the logarithm of the feedback, which reaches 0 at a feedback of 1,
    // so this limit also keeps the echo tail finite.
    if (recipe.echoFeedback >= 0.95f) throw RecipeError(line, "'feedback' must stay below 0.95");
}

EffectLayer ReadLayer(const RecipeLine& line) {
    EffectLayer layer;
    if (line.words.size() < 2 || !ParseWave(line.words[1], layer.wave)) {
        throw RecipeError(line, "a layer starts with its wave: sine, square, saw, tri or noise");
    }
    const auto s = Settings(line, 2, kLayerKeys);
    Read(line, s, "at", layer.at);
    Read(line, s, "dur", layer.dur);
    // Read as exponential, so both ends must be above 0. "170>55" runs from 170 to 55; a plain
    // "440" sets both ends to 440.
    if (auto f = s.find("freq"); f != s.end()) layer.freq = SweepOf(line, "freq", f->second, true);
    Read(line, s, "sweep", layer.sweepTime);
    Read(line, s, "attack", layer.envelope.attack);
    Read(line, s, "hold", layer.envelope.hold);
    Read(line, s, "decay", layer.envelope.decay);
    Read(line, s, "sustain", layer.envelope.sustain);
    Read(line, s, "release", layer.envelope.release);
    Read(line, s, "gain", layer.gainDb);
    if (auto f = s.find("lp"); f != s.end()) layer.lowPass = SweepOf(line, "lp", f->second, true);
    if (auto f = s.find("hp"); f != s.end()) layer.highPass = SweepOf(line, "hp", f->second, true);
    Read(line, s, "q", layer.q);
    Read(line, s, "duty", layer.duty);
    Read(line, s, "vibrate", layer.vibrateHz);
    Read(line, s, "vibdepth", layer.vibrateDepth);
    Read(line, s, "tremolo", layer.tremoloHz);
    Read(line, s, "tremdepth", layer.tremoloDepth);
    Read(line, s, "drive", layer.drive);
    if (auto f = s.find("arp"); f != s.end()) layer.arp = List(line, "arp", f->second);
    Read(line, s, "step", layer.arpStep);
    float seed = 1.0f;
    Read(line, s, "seed", seed);
    layer.seed = std::uint32_t(seed);
    if (layer.dur <= 0.0f || layer.dur > 30.0f) throw RecipeError(line, "'dur' must be above 0 and at most 30 s");
    if (layer.at < 0.0f) throw RecipeError(line, "'at' must not be negative");
    // RenderEffect divides by both the step and the duration, so neither may be 0.
    if (layer.arpStep <= 0.0f) throw RecipeError(line, "'step' must be above 0");
    if (layer.envelope.attack <= 0.0f) layer.envelope.attack = 0.0005f;
    return layer;
}

}  // namespace

std::vector<EffectRecipe> ReadEffects(const std::vector<RecipeLine>& lines, const std::map<std::string, EffectRecipe>& known) {
    std::vector<EffectRecipe> recipes;
    std::map<std::string, EffectRecipe> here;
    // Points into recipes, which would dangle if the vector grew. It grows only on a "sound" line,
    // and that is refused while a sound is open.
    EffectRecipe* open = nullptr;
    for (const RecipeLine& line : lines) {
        const std::string& head = line.words[0];
        if (head == "sound") {
            if (open) throw RecipeError(line, "'sound' inside the sound '" + open->name + "' (missing 'end')");
            if (line.words.size() < 2) throw RecipeError(line, "'sound' needs a clip name");
            EffectRecipe recipe;
            std::size_t first = 2;
            // A bare "sound X like" has too few words for this branch, so "like" falls through to
            // ReadSound and is refused as an unknown setting.
            if (line.words.size() >= 4 && line.words[2] == "like") {
                const std::string& base = line.words[3];
                const EffectRecipe* original = nullptr;
                if (auto found = here.find(base); found != here.end()) {
                    original = &found->second;
                } else if (auto earlier = known.find(base); earlier != known.end()) {
                    original = &earlier->second;
                }
                if (!original) throw RecipeError(line, "'like' names no earlier sound '" + base + "'");
                // Copies the layers too. Name and place are overwritten next, and ReadSound then
                // applies the rest of the line on top.
                recipe = *original;
                first = 4;
            }
            recipe.name = line.words[1];
            recipe.where = line.Where();
            ReadSound(line, first, recipe);
            const bool copied = first == 4;
            recipes.push_back(recipe);
            here[recipe.name] = recipe;
            // a copy is complete on its one line; an original lists its layers until "end"
            if (!copied) open = &recipes.back();
        } else if (head == "end") {
            if (!open) throw RecipeError(line, "'end' without a sound");
            if (open->layers.empty()) throw RecipeError(line, "the sound '" + open->name + "' has no layer");
            // The entry stored at the "sound" line had no layers yet; storing it again makes the
            // full recipe available to a later "like".
            here[open->name] = *open;
            open = nullptr;
        } else if (!open) {
            throw RecipeError(line, "'" + head + "' outside a sound");
        } else if (head == "layer") {
            open->layers.push_back(ReadLayer(line));
        } else {
            ReadSound(line, 0, *open);
        }
    }
    if (open) throw RecipeError(lines.back(), "the sound '" + open->name + "' has no 'end'");
    return recipes;
}

std::vector<float> RenderEffect(const EffectRecipe& recipe, int rate) {
    const float fs = float(rate);
    float length = 0.0f;
    for (const EffectLayer& layer : recipe.layers) {
        // A loop holds its layers at full level, so no release is added to its length.
        length = std::max(length, layer.at + layer.dur + (recipe.loop ? 0.0f : layer.envelope.release));
    }
    const std::size_t loopFrames = std::size_t(length * fs);
    if (recipe.loop) length *= 2.0f;
    // Time until the repeats fall to a thousandth: with feedback 0.25 that is about 5 repeats, so
    // an echo of 0.045 s rings for about 0.22 s. The floor of 0.01 avoids the logarithm of 0.
    const float echoTail = recipe.echoWet > 0.0f && recipe.echoSeconds > 0.0f
        ? recipe.echoSeconds * std::log(0.001f) / std::log(std::max(recipe.echoFeedback, 0.01f))
        : 0.0f;
    // A loop gets exactly twice loopFrames, so dropping the first half leaves exactly one round.
    // Otherwise the echo tail is capped at 1.5 s, and the extra sample keeps the buffer from being
    // empty.
    std::vector<float> out(recipe.loop ? 2 * loopFrames : std::size_t((length + std::min(echoTail, 1.5f)) * fs) + 1, 0.0f);

    for (const EffectLayer& layer : recipe.layers) {
        // The same two seeds give the same noise on every render, while another recipe seed shifts
        // the noise of all layers. The products wrap around harmlessly as unsigned values.
        Oscillator osc(layer.wave, layer.duty, layer.seed * 2654435761u + recipe.seed * 40503u + 1u);
        Filter lowPass(Filter::Kind::LowPass), highPass(Filter::Kind::HighPass);
        const float gain = DbToGain(layer.gainDb);
        const float sweepTime = layer.sweepTime > 0.0f ? layer.sweepTime : layer.dur;
        const std::size_t start = std::size_t(layer.at * fs);
        const std::size_t count = recipe.loop ? out.size() : std::size_t((layer.dur + layer.envelope.release) * fs);
        for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
            const float t = float(i) / fs;
            const float fraction = recipe.loop ? 0.0f : t / layer.dur;
            // In a loop the sweeps stay at their start value; a moving pitch or cutoff would not
            // meet itself at the seam.
            float hz = layer.freq.At(recipe.loop ? 0.0f : t / sweepTime) * recipe.pitch;
            if (!layer.arp.empty()) {
                // With a step of 0.05 s and three entries, t = 0.12 picks entry 2 and t = 0.16
                // wraps to entry 0. An entry of 12 doubles the frequency.
                const std::size_t step = std::size_t(t / layer.arpStep) % layer.arp.size();
                hz *= std::pow(2.0f, layer.arp[step] / 12.0f);
            }
            if (layer.vibrateHz > 0.0f) hz *= 1.0f + layer.vibrateDepth * std::sin(6.2831853f * layer.vibrateHz * t);
            float x = osc.Next(hz, fs);
            // The cutoffs follow the recipe's pitch as the oscillator does, so a pitched copy
            // keeps its tone colour relative to its note.
            if (layer.lowPass.Set()) x = lowPass.Process(x, layer.lowPass.At(fraction) * recipe.pitch, layer.q, fs);
            if (layer.highPass.Set()) x = highPass.Process(x, layer.highPass.At(fraction) * recipe.pitch, 0.707f, fs);
            float level = recipe.loop ? 1.0f : layer.envelope.At(t, layer.dur);
            // The level swings between 1 and 1 minus the depth: a depth of 0.4 moves it between 1
            // and 0.6.
            if (layer.tremoloHz > 0.0f) level *= 1.0f - layer.tremoloDepth * (0.5f + 0.5f * std::sin(6.2831853f * layer.tremoloHz * t));
            // Envelope and tremolo come before the drive and change how hard it is hit; the gain
            // comes after and only sets the loudness in the sum.
            out[start + i] += Drive(x * level, layer.drive) * gain;
        }
    }

    if (recipe.echoWet > 0.0f && recipe.echoSeconds > 0.0f) {
        Echo echo(recipe.echoSeconds, recipe.echoFeedback, fs);
        for (float& s : out) {
            float l = 0.0f, r = 0.0f;
            echo.Process(l, r, s * recipe.echoWet, s * recipe.echoWet);
            s += 0.5f * (l + r);
        }
    }

    // Dropped before the peak is measured, so a loud settling phase cannot lower the level of the
    // part that is kept.
    if (recipe.loop) out.erase(out.begin(), out.begin() + std::ptrdiff_t(loopFrames));
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    // Silence has no peak to divide by, so it goes back unscaled.
    if (peak <= 0.0f) return out;
    if (recipe.loop) {
        // A loop leaves here, because trimming or fading its end would break the seam.
        for (float& s : out) s *= DbToGain(recipe.peakDb) / peak;
        return out;
    }
    // trim what is inaudible at the end, then fade the last 3 ms so nothing clicks
    std::size_t end = out.size();
    while (end > 1 && std::fabs(out[end - 1]) < peak * 0.0005f) --end;
    out.resize(end);
    // A trimmed sound may be shorter than 3 ms, so the fade is limited to what is left.
    const std::size_t fade = std::min<std::size_t>(out.size(), std::size_t(0.003f * fs));
    // Counts back from the last sample, which is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    const float scale = DbToGain(recipe.peakDb) / peak;
    for (float& s : out) s *= scale;
    return out;
}

}  // namespace soundsynth
