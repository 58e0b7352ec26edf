#pragma once
// LineBreaking: where a line of text may break, by the rules labels lay out their lines by,
// for anything else that breaks text into lines (so both break in the same places):
// - after a blank;
// - before and after a character of the scripts written without blanks between words
//   (Chinese, Japanese, Thai, full-width forms), except before a closing mark or a small
//   kana and after an opening mark;
// - inside a run of Thai only between the words ICU's line breaking finds with its
//   dictionary (at every character when ICU has no data for Thai, logged once).
// Main thread only (the Thai breaker is shared).

#include <span>
#include <vector>

namespace engine::LineBreaking {

bool IsBlank(char32_t c);

// chances[i] != 0 where a line may start at character i of text; never at 0. Resized to the
// text; a line break character itself is left to the caller.
void Chances(std::span<const char32_t> text, std::vector<char>& chances);

}  // namespace engine::LineBreaking
