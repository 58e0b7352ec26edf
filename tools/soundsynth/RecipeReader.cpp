/*
 * Splits recipe text into lines of words and turns those words into settings, numbers, sweeps and
 * lists for the effect and song readers. A caller takes lines from ReadLines, gathers the pairs of
 * one line with Settings and then picks values out with Read, which leaves its target alone when
 * the key is missing. Numeric text in all of these passes through Number, so the same check and
 * error apply everywhere.
 */
#include "RecipeReader.h"

#include <cmath>
#include <sstream>

#include "engine/base/NumberParse.h"

namespace soundsynth {

std::vector<RecipeLine> ReadLines(const std::string& file, const std::string& text) {
    std::vector<RecipeLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::istringstream words(raw);
        RecipeLine line{file, number, {}};
        for (std::string word; words >> word;) {
            if (word[0] == '#') break;  // a comment starts a word, so a sharp (f#4) is no comment
            line.words.push_back(word);
        }
        // Blank and comment lines are dropped, so callers may use words[0] unchecked. They still
        // count in number, which keeps error positions right.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::map<std::string, std::string> Settings(const RecipeLine& line, std::size_t first, const std::vector<std::string>& known) {
    std::map<std::string, std::string> settings;
    for (std::size_t i = first; i < line.words.size(); i += 2) {
        const std::string& key = line.words[i];
        bool isKnown = false;
        for (const std::string& k : known) isKnown = isKnown || k == key;
        if (!isKnown) throw RecipeError(line, "unknown setting '" + key + "'");
        if (i + 1 >= line.words.size()) throw RecipeError(line, "setting '" + key + "' has no value");
        if (!settings.emplace(key, line.words[i + 1]).second) throw RecipeError(line, "setting '" + key + "' given twice");
    }
    return settings;
}

float Number(const RecipeLine& line, const std::string& key, const std::string& text) {
    const auto value = engine::ParseDouble(text);
    // Infinity and NaN are refused here, since range checks further on would let a NaN through.
    if (!value || !std::isfinite(*value)) throw RecipeError(line, "'" + key + "' needs a number, not '" + text + "'");
    return float(*value);
}

Sweep SweepOf(const RecipeLine& line, const std::string& key, const std::string& text, bool exponential) {
    Sweep sweep;
    sweep.exponential = exponential;
    const auto arrow = text.find('>');
    // Without an arrow, substr takes the whole text and both ends get the same value.
    sweep.from = Number(line, key, text.substr(0, arrow));
    sweep.to = arrow == std::string::npos ? sweep.from : Number(line, key, text.substr(arrow + 1));
    if (exponential && (sweep.from <= 0.0f || sweep.to <= 0.0f)) throw RecipeError(line, "'" + key + "' must be above 0");
    return sweep;
}

std::vector<float> List(const RecipeLine& line, const std::string& key, const std::string& text) {
    std::vector<float> values;
    std::size_t start = 0;
    // The "<=" lets an empty text or a trailing comma reach Number as an empty item instead of
    // vanishing unnoticed.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        values.push_back(Number(line, key, text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

void Read(const RecipeLine& line, const std::map<std::string, std::string>& settings, const std::string& key, float& out) {
    if (auto found = settings.find(key); found != settings.end()) out = Number(line, key, found->second);
}

}  // namespace soundsynth
