#pragma once
// Text encodings. The game keeps text as UTF-8 std::string; UTF-16 (std::u16string)
// exists only where a stored or hashed format is defined over 16-bit units (the
// envelope of tables and saves, the integrity hash, value masking). Where a rule
// counts characters it counts code points, so CJK, Thai or Cyrillic text is measured
// by letters, not bytes.
//
// Malformed input never fails: every maximal ill-formed subsequence of UTF-8, and every
// unpaired surrogate of UTF-16, decodes as U+FFFD, so the same bytes always give the
// same text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf {

inline constexpr char32_t kReplacement = 0xFFFD;
// The byte-order mark U+FEFF as it appears at the start of a UTF-8 text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Decodes the code point starting at byte `pos` and moves `pos` past it. An ill-formed
// sequence gives kReplacement and advances over its maximal ill-formed prefix (at least
// one byte). `pos` must be below text.size().
char32_t DecodeNext(std::string_view text, std::size_t& pos);
// As DecodeNext over 16-bit units; an unpaired surrogate gives kReplacement.
char32_t DecodeNext(std::u16string_view text, std::size_t& pos);

// The byte offset of the first ill-formed sequence of `text`, or npos when it is all
// well-formed UTF-8 (an encoded U+FFFD is well-formed).
std::size_t FindIllFormed(std::string_view text);

// Appends the encoding of `code`; surrogates and values above U+10FFFF become kReplacement.
void Append(std::string& out, char32_t code);
void Append(std::u16string& out, char32_t code);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
// The UTF-8 form of UTF-16LE bytes in one pass, as ToUtf8 of their units would give it: an
// unpaired surrogate, and an odd last byte, become kReplacement. Appends to `out`.
void AppendUtf16Le(std::string& out, const unsigned char* bytes, std::size_t size);
// As AppendUtf16Le, into `out` with room for Utf16LeRoom(size) bytes, none of them set
// before; returns the bytes written. At most three bytes per unit (a surrogate pair is four
// bytes for two units), three for an odd last byte and one spare for a four-byte store.
std::size_t WriteUtf16Le(const unsigned char* bytes, std::size_t size, char* out);
constexpr std::size_t Utf16LeRoom(std::size_t size) { return size / 2 * 3 + 4; }
std::u32string ToUtf32(std::string_view text);

// Number of code points (each ill-formed subsequence counts as one).
std::size_t CodePointCount(std::string_view text);
// Byte offset of the code point with index `index`; text.size() when beyond the end.
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index);

bool StartsWithBom(std::string_view text);
bool StartsWithBom(std::u16string_view text);
std::string_view WithoutBom(std::string_view text);
std::u16string_view WithoutBom(std::u16string_view text);

// White space as the platform's class library classifies it (the Unicode space
// separators, line and paragraph separators, U+0009..U+000D, U+0085 and U+00A0).
bool IsWhiteSpace(char32_t code);
// The text without leading and trailing white space in the sense of IsWhiteSpace.
std::string_view Trim(std::string_view text);

}  // namespace engine::Utf
