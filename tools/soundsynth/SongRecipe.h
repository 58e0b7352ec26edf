#pragma once
// SongRecipe: music as instruments, patterns of steps and a play order, rendered to a
// stereo track that loops without a seam (the sound ringing past the end is laid over the
// start, as it would sound on the second time round).
//
//   instrument lead  wave square duty 0.25 attack 0.005 decay 0.2 sustain 0.5 release 0.1 gain -9
//   instrument kick  drum kick gain -3
//   pattern A                                  # every line of a pattern has as many steps
//     lead  e5 . g5 . | a5 . . - | c6+e6 . . . | b5! . a5 .
//     kick  x  - - -  | x  - - - | x     - - - | x   - x -
//   end
//   song S_BGM_LOBBY  tempo 104  steps 4  swing 0.1  peak -1  echo 0.75  feedback 0.35
//     play A A+5 A*2                           # +n / -n transposes, *n repeats
//   end
//
// Step tokens: a note (c4, f#3, bb2), a chord (c4+e4+g4), "x" (a drum hit, or a pitched
// instrument's own note), "." holds the note before, "-" rests, "|" is only for the eye.
// A trailing "!" accents a note, "?" makes it a ghost note.

#include <map>
#include <string>
#include <vector>

#include "RecipeReader.h"

namespace soundsynth {

enum class Drum { None, Kick, Snare, Hat, OpenHat, Clap, Tom, Crash, Shaker };

struct Instrument {
    std::string name;
    Drum drum = Drum::None;
    Wave wave = Wave::Saw;
    Wave wave2 = Wave::Saw;
    float mix2 = 0.0f;          // level of the second oscillator
    float detune = 0.0f;        // cents of the second oscillator
    float duty = 0.5f;
    Envelope envelope{0.005f, 0.0f, 0.3f, 0.6f, 0.08f};
    float gainDb = -10.0f;
    float lowPass = 0.0f;       // Hz; 0 leaves the sound open
    float lowPassEnv = 1.0f;    // cutoff multiplier at the note's start, falling to 1
    float lowPassDecay = 0.15f;
    float q = 0.707f;
    float vibrateHz = 0.0f, vibrateDepth = 0.0f, vibrateDelay = 0.2f;
    float pan = 0.0f;
    float echo = 0.0f;          // send to the song's echo
    float drive = 0.0f;
    float octave = 0.0f;
    float gate = 0.9f;          // share of the note's steps that it is held
    float pitch = 1.0f;         // drum tuning
    float note = 60.0f;         // the note an "x" plays on a pitched instrument
};

struct NoteEvent {
    int step = 0;
    int length = 1;
    std::vector<float> notes;  // note numbers; empty for a drum hit
    float velocity = 0.8f;
};

struct PatternTrack {
    std::string instrument;
    std::vector<NoteEvent> events;
};

struct Pattern {
    std::string name;
    int steps = 0;
    std::vector<PatternTrack> tracks;
};

struct SongPart {
    std::string pattern;
    int transpose = 0;
};

struct Song {
    std::string name;
    std::string where;
    float tempo = 120.0f;
    int stepsPerBeat = 4;
    float swing = 0.0f;
    float peakDb = -1.0f;
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
    std::vector<SongPart> play;
};

struct SongFile {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Pattern> patterns;
    std::vector<Song> songs;
};

SongFile ReadSongs(const std::vector<RecipeLine>& lines);

// Interleaved stereo at rate, peak-normalised, exactly as long as the play order.
std::vector<float> RenderSong(const SongFile& file, const Song& song, int rate);

}  // namespace soundsynth
