#include "engine/ui/LineBreaking.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"

namespace engine::LineBreaking {

namespace {

// scripts written without blanks between words: a line may break before any of their characters
bool BreaksPerCharacter(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// closing marks and small kana, which never start a line, and opening marks, which never end one
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U")]},.!?:;%\u00bb\u2019\u201d\u2026\u3001\u3002\u3005\u3009\u300b\u300d\u300f\u3011\u3015\u3017\u3019"
        U"\u301c\u301f\u303b\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u309d\u309e\u30a0"
        U"\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6\u30fb\u30fc\u30fd\u30fe"
        U"\uff01\uff05\uff09\uff0c\uff0e\uff1a\uff1b\uff1f\uff3d\uff5d\uff5e\uff60";
    return kMarks.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"([{\u00ab\u2018\u201c\u3008\u300a\u300c\u300e\u3010\u3014\u3016\u3018\u301d\uff08\uff3b\uff5b\uff5f";
    return kMarks.find(c) != std::u32string_view::npos;
}

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// ICU's line breaking for Thai, made on the first Thai text: until then (every other
// language) ICU's code and its dictionary data stay untouched. None when ICU cannot make it.
icu::BreakIterator* ThaiWords() {
    static std::unique_ptr<icu::BreakIterator> words;
    static bool failed = false;
    if (!words && !failed) {
        UErrorCode status = U_ZERO_ERROR;
        words.reset(icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
        failed = U_FAILURE(status) || !words;
        if (failed) {
            words.reset();
            Log::Once(LogLevel::Warning, "Label.thai", "Label: no line breaking for Thai; Thai lines break at any character");
        }
    }
    return words.get();
}

// Where a line may start inside runs of Thai: at each word ICU's line breaking finds with its
// dictionary, and at a run's start.
void ThaiBreaks(std::span<const char32_t> text, std::vector<char>& out) {
    out.assign(text.size(), 0);
    static icu::UnicodeString run;
    const std::size_t count = text.size();
    for (std::size_t i = 0; i < count;) {
        if (!IsThai(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        run.remove();
        // Thai lies in the basic plane: one UTF-16 unit per character, so offsets are character counts
        for (; end < count && IsThai(text[end]); ++end) run.append(static_cast<UChar>(text[end]));
        out[i] = 1;
        if (icu::BreakIterator* words = ThaiWords()) {
            words->setText(run);
            for (int at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) {
                if (at > 0 && i + static_cast<std::size_t>(at) < end) out[i + static_cast<std::size_t>(at)] = 1;
            }
        } else {
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end), 1);
        }
        i = end;
    }
}

}  // namespace

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

void Chances(std::span<const char32_t> text, std::vector<char>& chances) {
    static std::vector<char> thai;  // reused: one text breaks at a time
    ThaiBreaks(text, thai);
    const std::size_t count = text.size();
    chances.assign(count, 0);
    for (std::size_t i = 1; i < count; ++i) {
        const char32_t c = text[i], before = text[i - 1];
        // before c: a Thai word's start, or a character that breaks per character and may start a line
        const bool beforeThis = IsThai(c) ? thai[i] != 0 : BreaksPerCharacter(c) && !NoLineStart(c) && !NoLineEnd(before);
        // after the one before: a blank, or a character that breaks per character and may end a line
        const bool afterLast = IsBlank(before) || (BreaksPerCharacter(before) && !NoLineEnd(before) && !NoLineStart(c) &&
                                                   !(IsThai(before) && IsThai(c)));
        chances[i] = beforeThis || afterLast ? 1 : 0;
    }
}

}  // namespace engine::LineBreaking
