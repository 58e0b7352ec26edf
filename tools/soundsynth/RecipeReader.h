#pragma once
// RecipeReader: the shared grammar of the sound recipes. A recipe file is lines of words
// separated by blanks; a word that starts with "#" begins a comment (a sharp inside a word,
// "f#4", does not). A setting is a key and one value; a value may
// be a sweep "a>b" or a list "a,b,c". Every error names the file and the line.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SynthDsp.h"

namespace soundsynth {

struct RecipeLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;

    std::string Where() const { return file + ":" + std::to_string(number); }
};

class RecipeError : public std::runtime_error {
public:
    RecipeError(const RecipeLine& line, const std::string& message) : std::runtime_error(line.Where() + ": " + message) {}
};

std::vector<RecipeLine> ReadLines(const std::string& file, const std::string& text);

// The key-value settings of a line from word `first` on; a key given twice, a key without a
// value or a key not in `known` is an error.
std::map<std::string, std::string> Settings(const RecipeLine& line, std::size_t first, const std::vector<std::string>& known);

// Values, each checked; errors name the line and the key.
float Number(const RecipeLine& line, const std::string& key, const std::string& text);
Sweep SweepOf(const RecipeLine& line, const std::string& key, const std::string& text, bool exponential);
std::vector<float> List(const RecipeLine& line, const std::string& key, const std::string& text);

// Reads one setting when present.
void Read(const RecipeLine& line, const std::map<std::string, std::string>& settings, const std::string& key, float& out);

}  // namespace soundsynth
