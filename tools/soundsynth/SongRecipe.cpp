/*
 * Reads instruments, step patterns and songs, and renders a song to interleaved stereo that loops.
 * ReadSongs checks names as it goes, so an instrument must come before the patterns that use it,
 * and a pattern before the songs that play it; RenderSong relies on this when it looks them up.
 * Rendering adds each note or drum hit to a dry buffer and an echo send, then mixes in the echo,
 * folds the tail over the start and levels the result. Time is counted in steps until RenderSong
 * turns it into sample positions.
 */
#include "SongRecipe.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

const std::vector<std::string> kInstrumentKeys = {
    "wave", "wave2", "mix2", "detune", "duty", "attack", "hold", "decay", "sustain", "release", "gain", "lp", "lpenv",
    "lpdecay", "q", "vibrate", "vibdepth", "vibdelay", "pan", "echo", "drive", "octave", "gate", "drum", "pitch", "note"};
const std::vector<std::string> kSongKeys = {"tempo", "steps", "swing", "peak", "echo", "feedback"};

bool ParseDrum(const std::string& name, Drum& drum) {
    static const std::map<std::string, Drum> kinds = {{"kick", Drum::Kick},   {"snare", Drum::Snare},   {"hat", Drum::Hat},
                                                      {"openhat", Drum::OpenHat}, {"clap", Drum::Clap}, {"tom", Drum::Tom},
                                                      {"crash", Drum::Crash}, {"shaker", Drum::Shaker}};
    auto found = kinds.find(name);
    if (found == kinds.end()) return false;
    drum = found->second;
    return true;
}

// "c4" -> 60; false when the text is no note
bool ParseNote(const std::string& text, float& note) {
    // Counted from c, where an octave begins, which is why a and b hold the highest values.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return false;
    int semitone = kSemitone[text[0] - 'a'];
    std::size_t at = 1;
    // The first letter is already taken, so a "b" here is a flat: "eb4" gives 63, while "b4" is
    // the plain note 71.
    if (text[at] == '#') semitone += 1, ++at;
    else if (text[at] == 'b' && at + 1 < text.size()) semitone -= 1, ++at;
    if (at >= text.size()) return false;
    int octave = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        octave = octave * 10 + (text[at] - '0');
    }
    // MIDI numbering, with a4 at 69. A minus sign is no digit, so octaves below 0 cannot be
    // written.
    note = float(12 * (octave + 1) + semitone);
    return true;
}

// Reads the same keys for drums and tuned instruments. RenderSong uses pitch, gain, pan and echo
// for a drum and ignores its envelope, waves and filter; a tuned instrument in turn does not use
// pitch.
Instrument ReadInstrument(const RecipeLine& line) {
    if (line.words.size() < 2) throw RecipeError(line, "'instrument' needs a name");
    Instrument in;
    in.name = line.words[1];
    const auto s = Settings(line, 2, kInstrumentKeys);
    // ParseDrum, like ParseWave and ParseNote below, stores the value on success, so this
    // condition both reads the setting and rejects a bad one.
    if (auto f = s.find("drum"); f != s.end() && !ParseDrum(f->second, in.drum)) {
        throw RecipeError(line, "unknown drum '" + f->second + "'");
    }
    if (auto f = s.find("wave"); f != s.end() && !ParseWave(f->second, in.wave)) throw RecipeError(line, "unknown wave '" + f->second + "'");
    if (auto f = s.find("wave2"); f != s.end() && !ParseWave(f->second, in.wave2)) throw RecipeError(line, "unknown wave '" + f->second + "'");
    if (auto f = s.find("note"); f != s.end() && !ParseNote(f->second, in.note)) throw RecipeError(line, "'note' needs a note such as c4");
    Read(line, s, "mix2", in.mix2);
    Read(line, s, "detune", in.detune);
    Read(line, s, "duty", in.duty);
    Read(line, s, "attack", in.envelope.attack);
    Read(line, s, "hold", in.envelope.hold);
    Read(line, s, "decay", in.envelope.decay);
    Read(line, s, "sustain", in.envelope.sustain);
    Read(line, s, "release", in.envelope.release);
    Read(line, s, "gain", in.gainDb);
    Read(line, s, "lp", in.lowPass);
    Read(line, s, "lpenv", in.lowPassEnv);
    Read(line, s, "lpdecay", in.lowPassDecay);
    Read(line, s, "q", in.q);
    Read(line, s, "vibrate", in.vibrateHz);
    Read(line, s, "vibdepth", in.vibrateDepth);
    Read(line, s, "vibdelay", in.vibrateDelay);
    Read(line, s, "pan", in.pan);
    Read(line, s, "echo", in.echo);
    Read(line, s, "drive", in.drive);
    Read(line, s, "octave", in.octave);
    Read(line, s, "gate", in.gate);
    Read(line, s, "pitch", in.pitch);
    if (in.envelope.attack <= 0.0f) in.envelope.attack = 0.0005f;
    // AddMono maps this range to a quarter circle; beyond it, one side's gain would turn negative.
    if (in.pan < -1.0f || in.pan > 1.0f) throw RecipeError(line, "'pan' goes from -1 to 1");
    return in;
}

// steps is -1 for the first track of a pattern, which then sets it; each later track must have the
// same count. The track "bass c2 . . - e2" has 5 steps: c2 starts at step 0 and grows by two
// steps, and e2 starts at step 4.
PatternTrack ReadTrack(const RecipeLine& line, const SongFile& file, int& steps) {
    PatternTrack track;
    track.instrument = line.words[0];
    if (!file.instruments.count(track.instrument)) throw RecipeError(line, "no instrument '" + track.instrument + "'");
    int step = 0;
    // Points into track.events, which may move when it grows, so it is set anew after each push.
    NoteEvent* last = nullptr;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        std::string token = line.words[i];
        // A bar line is there for the eye and takes no step.
        if (token == "|") continue;
        if (token == ".") {
            // At the start of a line or after "-" there is no note to lengthen, so the dot is just
            // a silent step.
            if (last) ++last->length;
            ++step;
            continue;
        }
        if (token == "-") {
            last = nullptr;
            ++step;
            continue;
        }
        NoteEvent event;
        event.step = step;
        // The mark is removed before the chord is split, so in "c4+e4!" it applies to both notes.
        // Without a mark the event keeps its default velocity.
        if (token.back() == '!') event.velocity = 1.0f, token.pop_back();
        else if (token.back() == '?') event.velocity = 0.45f, token.pop_back();
        // "x" leaves notes empty, which makes RenderSong play the instrument's own note.
        if (token != "x") {
            std::size_t start = 0;
            while (start <= token.size()) {
                const auto plus = token.find('+', start);
                float note = 0.0f;
                if (!ParseNote(token.substr(start, plus == std::string::npos ? std::string::npos : plus - start), note)) {
                    throw RecipeError(line, "'" + line.words[i] + "' is no note, chord, x, . or -");
                }
                event.notes.push_back(note);
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
        track.events.push_back(event);
        last = &track.events.back();
        ++step;
    }
    if (steps >= 0 && step != steps) {
        throw RecipeError(line, "this line has " + std::to_string(step) + " steps, the pattern's first line " + std::to_string(steps));
    }
    steps = step;
    return track;
}

// Serves the "song" line, with settings from word 2, and the settings lines inside the block, from
// word 0. The checks run after each line on the values gathered so far.
void ReadSongLine(const RecipeLine& line, std::size_t first, Song& song) {
    const auto s = Settings(line, first, kSongKeys);
    Read(line, s, "tempo", song.tempo);
    float steps = float(song.stepsPerBeat);
    Read(line, s, "steps", steps);
    // Fractions are cut off before the range check: 4.9 becomes 4, and 0.5 becomes 0 and is
    // refused.
    song.stepsPerBeat = int(steps);
    Read(line, s, "swing", song.swing);
    Read(line, s, "peak", song.peakDb);
    Read(line, s, "echo", song.echoBeats);
    Read(line, s, "feedback", song.echoFeedback);
    // Tempo and steps per beat are divisors in RenderSong, so these limits also rule out a
    // division by zero.
    if (song.tempo < 30.0f || song.tempo > 300.0f) throw RecipeError(line, "'tempo' goes from 30 to 300");
    if (song.stepsPerBeat < 1 || song.stepsPerBeat > 8) throw RecipeError(line, "'steps' goes from 1 to 8");
    if (song.peakDb > 0.0f) throw RecipeError(line, "'peak' above 0 dB would clip");
    if (song.echoFeedback >= 0.95f) throw RecipeError(line, "'feedback' must stay below 0.95");
}

// Appends to the play list, so a song may spread its parts over several "play" lines. "verse-5*2"
// plays the pattern verse twice, five semitones down.
void ReadPlay(const RecipeLine& line, const SongFile& file, Song& song) {
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        std::string token = line.words[i];
        int repeat = 1;
        // The repeat has to come off first, because the transposition takes everything from its
        // sign to the end of the token.
        if (auto star = token.find('*'); star != std::string::npos) {
            repeat = int(Number(line, "*", token.substr(star + 1)));
            token.erase(star);
        }
        SongPart part;
        // The first sign ends the name, so a pattern with "+" or "-" in its name cannot be played.
        if (auto sign = token.find_first_of("+-"); sign != std::string::npos) {
            part.transpose = int(Number(line, "transpose", token.substr(sign)));
            token.erase(sign);
        }
        part.pattern = token;
        if (!file.patterns.count(token)) throw RecipeError(line, "no pattern '" + token + "'");
        if (repeat < 1 || repeat > 64) throw RecipeError(line, "a repeat goes from 1 to 64");
        // Repeats are written out as separate parts, so the renderer needs no notion of them.
        for (int r = 0; r < repeat; ++r) song.play.push_back(part);
    }
}

}  // namespace

SongFile ReadSongs(const std::vector<RecipeLine>& lines) {
    SongFile file;
    // At most one of these two pointers is set. The song pointer refers to the last entry of
    // file.songs, which grows only on a "song" line outside any block, so it stays valid until
    // "end".
    Pattern* pattern = nullptr;
    Song* song = nullptr;
    for (const RecipeLine& line : lines) {
        const std::string& head = line.words[0];
        if (head == "end") {
            if (pattern) {
                if (pattern->tracks.empty()) throw RecipeError(line, "the pattern '" + pattern->name + "' is empty");
                pattern = nullptr;
            } else if (song) {
                if (song->play.empty()) throw RecipeError(line, "the song '" + song->name + "' plays nothing");
                song = nullptr;
            } else {
                throw RecipeError(line, "'end' without a pattern or song");
            }
        } else if (pattern) {
            // Inside a pattern the first word is an instrument name whatever it says, so an
            // instrument may be called "song"; one called "end" would close the block instead.
            pattern->tracks.push_back(ReadTrack(line, file, pattern->steps));
        } else if (song) {
            if (head == "play") ReadPlay(line, file, *song);
            else ReadSongLine(line, 0, *song);
        } else if (head == "instrument") {
            Instrument in = ReadInstrument(line);
            if (!file.instruments.emplace(in.name, in).second) throw RecipeError(line, "instrument '" + in.name + "' given twice");
        } else if (head == "pattern") {
            if (line.words.size() != 2) throw RecipeError(line, "'pattern' takes a name");
            // A step count of -1 means no track has been read yet; ReadTrack replaces it with the
            // first track's count.
            auto [at, fresh] = file.patterns.emplace(line.words[1], Pattern{line.words[1], -1, {}});
            if (!fresh) throw RecipeError(line, "pattern '" + line.words[1] + "' given twice");
            pattern = &at->second;
        } else if (head == "song") {
            if (line.words.size() < 2) throw RecipeError(line, "'song' needs a clip name");
            Song fresh;
            fresh.name = line.words[1];
            fresh.where = line.Where();
            ReadSongLine(line, 2, fresh);
            file.songs.push_back(fresh);
            song = &file.songs.back();
        } else {
            throw RecipeError(line, "'" + head + "' is no instrument, pattern or song");
        }
    }
    if (pattern || song) throw RecipeError(lines.back(), "a pattern or song has no 'end'");
    return file;
}

namespace {

// Views of two buffers owned by RenderSong. Both must have the same size, since frames() measures
// out alone and AddMono uses it as the limit for send too.
struct Stereo {
    std::vector<float>& out;  // interleaved
    std::vector<float>& send; // interleaved echo send
    std::size_t frames() const { return out.size() / 2; }
};

// One drum hit at full velocity, mono.
std::vector<float> DrumHit(Drum drum, float pitch, int rate, std::uint32_t seed) {
    const float fs = float(rate);
    // Calls sample once per frame in time order; the oscillators and filters it captures carry
    // their state from one call to the next.
    auto render = [&](float seconds, auto&& sample) {
        std::vector<float> hit(std::size_t(seconds * fs));
        for (std::size_t i = 0; i < hit.size(); ++i) hit[i] = sample(float(i) / fs);
        return hit;
    };
    // The seed reaches only the noise, so takes of a drum built from the tone alone, such as the
    // tom, come out alike.
    Oscillator noise(Wave::Noise, 0.5f, seed);
    Oscillator tone(Wave::Sine, 0.5f, 1);
    Filter lp(Filter::Kind::LowPass), hp(Filter::Kind::HighPass), hp2(Filter::Kind::HighPass);
    const float ramp = 0.0015f;  // a short ramp in: a hit starts without a click
    auto in = [&](float t) { return std::min(1.0f, t / ramp); };
    switch (drum) {
        case Drum::Kick:
            // The pitch drops from 158 Hz towards 48 Hz and is near 88 Hz after 35 ms. The
            // filtered noise adds the beater's click and is gone within a few hundredths of a
            // second.
            return render(0.45f, [&](float t) {
                const float hz = (48.0f + 110.0f * std::exp(-t / 0.035f)) * pitch;
                const float body = tone.Next(hz, fs) * std::exp(-t / 0.22f);
                const float click = lp.Process(noise.Next(0, fs), 3500.0f, 0.7f, fs) * std::exp(-t / 0.004f) * 0.6f;
                return Drive((body + click) * in(t), 0.6f);
            });
        case Drum::Snare:
            // The tone falls from 245 to 185 Hz and dies sooner than the noise, which is
            // band-limited to roughly 900 to 7500 Hz and rings on as the rattle.
            return render(0.3f, [&](float t) {
                const float body = tone.Next((185.0f + 60.0f * std::exp(-t / 0.02f)) * pitch, fs) * std::exp(-t / 0.05f) * 0.55f;
                const float n = hp.Process(lp.Process(noise.Next(0, fs), 7500.0f, 0.7f, fs), 900.0f, 0.7f, fs);
                return (body + n * std::exp(-t / 0.075f) * 0.9f) * in(t);
            });
        case Drum::Clap:
            return render(0.35f, [&](float t) {
                float env = std::exp(-std::max(0.0f, t - 0.02f) / 0.09f);
                for (float burst : {0.0f, 0.009f, 0.018f}) {
                    if (t >= burst && t < burst + 0.009f) env = std::max(env, std::exp(-(t - burst) / 0.003f));
                }
                const float n = hp.Process(lp.Process(noise.Next(0, fs), 3000.0f * pitch, 1.4f, fs), 700.0f, 0.7f, fs);
                return n * env * in(t);
            });
        case Drum::Hat:
        case Drum::OpenHat:
        case Drum::Shaker: {
            // Three drums share one recipe and differ in decay, cutoff and onset. Each lasts six
            // decay times, where the level is down to about 0.25 percent, so the hat takes 0.21 s.
            const float decay = drum == Drum::Hat ? 0.035f : drum == Drum::OpenHat ? 0.22f : 0.06f;
            const float cut = (drum == Drum::Shaker ? 5000.0f : 7500.0f) * pitch;
            return render(decay * 6.0f, [&](float t) {
                const float shape = drum == Drum::Shaker ? std::min(1.0f, t / 0.012f) : in(t);
                // Two high-pass filters in a row give a steeper cut than one, which leaves little
                // body below the hiss.
                return hp2.Process(hp.Process(noise.Next(0, fs), cut, 0.7f, fs), cut, 0.7f, fs) * std::exp(-t / decay) * shape;
            });
        }
        case Drum::Tom:
            return render(0.5f, [&](float t) {
                const float hz = (95.0f + 60.0f * std::exp(-t / 0.06f)) * pitch;
                return Drive(tone.Next(hz, fs) * std::exp(-t / 0.18f) * in(t), 0.3f);
            });
        case Drum::Crash:
            return render(2.2f, [&](float t) {
                const float n = hp.Process(lp.Process(noise.Next(0, fs), 11000.0f, 0.7f, fs), 3500.0f * pitch, 0.7f, fs);
                return n * std::exp(-t / 0.55f) * in(t) * 0.8f;
            });
        case Drum::None: break;
    }
    return {};
}

void AddMono(Stereo& to, const std::vector<float>& hit, std::size_t start, float gain, float pan, float echo) {
    // Equal-power panning: the angle runs from 0 to a quarter turn, and the root of 2 brings both
    // sides to 1 at pan 0. At pan -1 the left gain is about 1.41 and the right 0, so the summed
    // power stays the same.
    const float left = gain * std::cos((pan + 1.0f) * 0.785398f) * 1.41421f;
    const float right = gain * std::sin((pan + 1.0f) * 0.785398f) * 1.41421f;
    // Whatever would run past the buffer is cut off, so a start near the end needs no check by the
    // caller.
    for (std::size_t i = 0; i < hit.size() && start + i < to.frames(); ++i) {
        to.out[2 * (start + i)] += hit[i] * left;
        to.out[2 * (start + i) + 1] += hit[i] * right;
        to.send[2 * (start + i)] += hit[i] * left * echo;
        to.send[2 * (start + i) + 1] += hit[i] * right * echo;
    }
}

// Renders one tuned note into scratch and mixes it in. gate is the held time in seconds, and the
// release sounds after it. scratch belongs to the caller and is refilled here, so a long song does
// not allocate for each note.
void RenderNote(Stereo& to, const Instrument& in, float note, std::size_t start, float gate, float velocity, int rate,
                std::vector<float>& scratch) {
    const float fs = float(rate);
    const float hz = NoteHz(note + 12.0f * in.octave);
    // Detune is in cents, 1200 to the octave: 12 cents above 440 Hz is about 443 Hz.
    const float hz2 = hz * std::pow(2.0f, in.detune / 1200.0f);
    // Seeds come from the start frame, so noise differs from one position to the next, yet a
    // second render gives the same samples.
    Oscillator a(in.wave, in.duty, std::uint32_t(start) * 7919u + 1u), b(in.wave2, in.duty, std::uint32_t(start) * 104729u + 7u);
    Filter lp(Filter::Kind::LowPass);
    const std::size_t count = std::size_t((gate + in.envelope.release) * fs);
    scratch.assign(count, 0.0f);
    float cutoff = in.lowPass;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / fs;
        float pitch = 1.0f;
        if (in.vibrateHz > 0.0f && t > in.vibrateDelay) {
            // Vibrato fades in over 0.3 s after its delay: with a delay of 0.2 s it has half its
            // depth at t = 0.35.
            const float depth = in.vibrateDepth * std::min(1.0f, (t - in.vibrateDelay) / 0.3f);
            pitch += depth * std::sin(6.2831853f * in.vibrateHz * t);
        }
        float x = a.Next(hz * pitch, fs);
        // Dividing by the summed weights keeps the mix within the range of a single oscillator.
        if (in.mix2 > 0.0f) x = (x + in.mix2 * b.Next(hz2 * pitch, fs)) / (1.0f + in.mix2);
        if (in.lowPass > 0.0f) {
            // The cutoff starts at lp times lpenv and falls to lp: 800 with an lpenv of 3 goes
            // from 2400 to about 1389 after one lpdecay. It is updated every 16 samples to save
            // the exponential; sample 0 is one of them, so the first is already right.
            if ((i & 15u) == 0) cutoff = in.lowPass * (1.0f + (in.lowPassEnv - 1.0f) * std::exp(-t / in.lowPassDecay));
            x = lp.Process(x, cutoff, in.q, fs);
        }
        scratch[i] = Drive(x * in.envelope.At(t, gate), in.drive);
    }
    AddMono(to, scratch, start, DbToGain(in.gainDb) * velocity, in.pan, in.echo);
}

}  // namespace

std::vector<float> RenderSong(const SongFile& file, const Song& song, int rate) {
    const float fs = float(rate);
    // At tempo 120 with 4 steps per beat a step lasts 0.125 s. Double precision keeps late steps
    // of a long song in place.
    const double stepSeconds = 60.0 / double(song.tempo) / double(song.stepsPerBeat);
    long totalSteps = 0;
    for (const SongPart& part : song.play) totalSteps += file.patterns.at(part.pattern).steps;
    const std::size_t frames = std::size_t(std::llround(double(totalSteps) * stepSeconds * double(rate)));
    // Four extra seconds catch releases and echoes that ring past the last step.
    const std::size_t tail = std::size_t(4.0f * fs);
    std::vector<float> out(2 * (frames + tail), 0.0f), send(out.size(), 0.0f);
    Stereo to{out, send};

    std::map<std::string, std::vector<std::vector<float>>> drums;  // a few takes per drum, used in turn
    std::map<std::string, int> takes;
    std::vector<float> scratch;
    auto stepStart = [&](long step) {
        double t = double(step) * stepSeconds;
        // Swing delays odd steps by a fraction of a step: 0.2 at 0.125 s per step is 25 ms. Odd is
        // counted from the start of the song, so a pattern with an odd number of steps flips it
        // for what follows.
        if (step % 2 == 1) t += double(song.swing) * stepSeconds;
        return std::size_t(t * double(rate));
    };
    long offset = 0;
    for (const SongPart& part : song.play) {
        const Pattern& pattern = file.patterns.at(part.pattern);
        for (const PatternTrack& track : pattern.tracks) {
            const Instrument& in = file.instruments.at(track.instrument);
            for (const NoteEvent& event : track.events) {
                const std::size_t start = stepStart(offset + event.step);
                if (in.drum != Drum::None) {
                    auto& set = drums[in.name];
                    if (set.empty()) {
                        // The takes are rendered once, when the instrument is first hit, and then
                        // only mixed in. Their seeds are fixed, so each render of the song gives
                        // the same drums.
                        for (std::uint32_t take = 0; take < 4; ++take) set.push_back(DrumHit(in.drum, in.pitch, rate, 17u + take * 31u));
                    }
                    // Counts per instrument across the whole song, so the cycle runs on from one
                    // pattern into the next.
                    const int which = takes[in.name]++ % int(set.size());
                    AddMono(to, set[std::size_t(which)], start, DbToGain(in.gainDb) * event.velocity, in.pan, in.echo);
                    // Drums stop here: note names, length and transposition have no effect on
                    // them.
                    continue;
                }
                // Three steps of 0.125 s with a gate of 0.8 hold the note for 0.3 s.
                const float gate = float(double(event.length) * stepSeconds) * in.gate;
                if (event.notes.empty()) {
                    RenderNote(to, in, in.note + float(part.transpose), start, gate, event.velocity, rate, scratch);
                }
                for (float note : event.notes) {
                    RenderNote(to, in, note + float(part.transpose), start, gate, event.velocity, rate, scratch);
                }
            }
        }
        offset += pattern.steps;
    }

    // The delay is given in beats, so it follows the tempo: 0.75 beats at tempo 120 is 0.375 s.
    Echo echo(float(song.echoBeats * 60.0f / song.tempo), song.echoFeedback, fs);
    // Runs through the tail as well, so echoes past the end are there to be folded back.
    for (std::size_t i = 0; i < frames + tail; ++i) {
        float l = 0.0f, r = 0.0f;
        echo.Process(l, r, send[2 * i], send[2 * i + 1]);
        out[2 * i] += l * 0.5f;
        out[2 * i + 1] += r * 0.5f;
    }
    // the second time round, what rings past the end sounds over the start
    for (std::size_t i = 0; i < 2 * tail && i < 2 * frames; ++i) out[i] += out[2 * frames + i];
    // The cut has to follow the fold, which reads the part removed here. A song shorter than the
    // tail folds back only as much as its own length.
    out.resize(2 * frames);

    // a gentle saturation on the whole mix rounds the drums' peaks, so the rest can sit
    // louder under the same peak
    for (int pass = 0; pass < 2; ++pass) {
        float peak = 0.0f;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        if (peak <= 0.0f) break;
        // The first pass lifts the mix to a peak of 1, so the saturation acts alike on quiet and
        // loud songs. Drive changes the peak, so the second pass measures again before scaling to
        // the song's own.
        const float scale = (pass == 0 ? 1.0f : DbToGain(song.peakDb)) / peak;
        for (float& s : out) s = pass == 0 ? Drive(s * scale, 0.8f) : s * scale;
    }
    return out;
}

}  // namespace soundsynth
