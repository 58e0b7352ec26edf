/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and measures and trims it by code points.
 * DecodeNext is the step under the string_view converters, the counters and Trim: each call moves
 * pos by at least one unit, so their loops end on malformed input too. Append is the encoding half
 * of the conversions to UTF-8 and UTF-16. WriteUtf16Le bypasses both for raw little-endian bytes
 * and must give the same text as they would, so a change to the replacement rules has to be made
 * in both paths.
 */
#include "engine/base/Utf.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::Utf {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The lead byte gives the length and the top bits; each further byte adds six bits. For E4 BD A0
// the code goes 0x4, 0x13D, 0x4F60.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The second byte's allowed range excludes overlong forms, surrogates and values
    // above U+10FFFF, so a bad sequence is cut exactly where it stops being a prefix
    // of any well-formed one.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // E0 followed by 80..9F would encode a value below 0x800, and ED followed by A0..BF a
        // surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // 80..C1 and F5..FF cannot start a sequence, so just this byte is consumed.
        ++pos;
        return kReplacement;
    }
    std::size_t next = pos + 1;
    for (int i = 1; i < length; ++i, ++next) {
        if (next >= text.size()) {
            pos = next;
            return kReplacement;
        }
        const unsigned char b = byte(next);
        const bool ok = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!ok) {
            // The offending byte is left unconsumed because it may start a valid sequence: E4 41
            // decodes as U+FFFD and then 'A'.
            pos = next;
            return kReplacement;
        }
        code = (code << 6) | (b & 0x3F);
    }
    pos = next;
    return code;
}

char32_t DecodeNext(std::u16string_view text, std::size_t& pos) {
    const char16_t unit = text[pos++];
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    // The second unit is consumed only when it completes a pair; otherwise the next call decodes
    // it by itself. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (unit <= 0xDBFF && pos < text.size()) {
        const char16_t low = text[pos];
        if (low >= 0xDC00 && low <= 0xDFFF) {
            ++pos;
            return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return kReplacement;
}

std::size_t FindIllFormed(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        // A replacement character truly present in the text decodes to the same value as an error,
        // so the source bytes tell the two apart.
        if (DecodeNext(text, pos) == kReplacement && text.substr(at, 3) != "\xEF\xBF\xBD") return at;
    }
    return std::string_view::npos;
}

void Append(std::string& out, char32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacement;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // For example, 0xE9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void Append(std::u16string& out, char32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacement;
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    // Twenty bits remain after the subtraction: the upper ten go into the high surrogate, the
    // lower ten into the low one.
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: a UTF-8 sequence never yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) Append(out, DecodeNext(text, pos));
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a starting size, since one unit may need three bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) Append(out, DecodeNext(text, pos));
    return out;
}

void AppendUtf16Le(std::string& out, const unsigned char* bytes, std::size_t size) {
    const std::size_t start = out.size();
    // the bytes are written through a pointer and the text cut back after
    out.resize(start + Utf16LeRoom(size));
    out.resize(start + WriteUtf16Le(bytes, size, out.data() + start));
}

std::size_t WriteUtf16Le(const unsigned char* bytes, std::size_t size, char* out) {
    const std::size_t units = size / 2;
    char* o = out;
    const auto unit = [bytes](std::size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };
    for (std::size_t i = 0; i < units;) {
        // Eight, then four units at a time while they are all ASCII, the bulk of table and
        // save text: the low bytes of the units are packed together and stored at once.
        if (std::endian::native == std::endian::little) {
            const auto pack = [](std::uint64_t four) {
                // Squeezes out the zero high bytes in two halvings: the units of "ABCD",
                // 0x0044004300420041, become 0x0000444300004241 and then 0x44434241.
                four = (four | (four >> 8)) & 0x0000FFFF0000FFFFull;
                return (four | (four >> 16)) & 0xFFFFFFFFull;
            };
            while (i + 8 <= units) {
                std::uint64_t first, second;
                std::memcpy(&first, bytes + 2 * i, sizeof first);
                std::memcpy(&second, bytes + 2 * i + 8, sizeof second);
                // The mask covers bits 7 to 15 of every unit, so a nonzero result means at least
                // one of the eight is not ASCII.
                if (((first | second) & 0xFF80FF80FF80FF80ull) != 0) break;
                const std::uint64_t eight = pack(first) | (pack(second) << 32);
                std::memcpy(o, &eight, sizeof eight);
                o += 8;
                i += 8;
            }
            while (i + 4 <= units) {
                std::uint64_t four;
                std::memcpy(&four, bytes + 2 * i, sizeof four);
                if ((four & 0xFF80FF80FF80FF80ull) != 0) break;
                o[0] = static_cast<char>(four);
                o[1] = static_cast<char>(four >> 16);
                o[2] = static_cast<char>(four >> 32);
                o[3] = static_cast<char>(four >> 48);
                o += 4;
                i += 4;
            }
            if (i >= units) break;
        }
        // Then a stretch of eight units one by one before ASCII is looked for again: letters
        // of the other scripts come in words, and a test for ASCII after each would fail.
        const std::size_t stretch = std::min(units, i + 8);
        // A surrogate pair at the end of the stretch may carry i one past it, but never past
        // units, because the low half is read only when i < units.
        while (i < stretch) {
            const char32_t u = unit(i++);
            // One unsigned comparison rules out D800..DFFF: smaller values wrap round to huge
            // ones, as 0x41 does to 0xFFFF2841.
            if (u - 0xD800 >= 0x800) {
                // One to three bytes without a branch on the length: letters of the other
                // scripts come between ASCII spaces and punctuation, which a branch would
                // mispredict. Four bytes are written and the pointer moves by the length (the
                // text has room).
                const std::uint32_t one = u;
                // The first output byte sits in the lowest bits, so a little-endian store puts the
                // bytes in text order.
                const std::uint32_t two = (0xC0 | (u >> 6)) | ((0x80 | (u & 0x3F)) << 8);
                const std::uint32_t three =
                    (0xE0 | (u >> 12)) | ((0x80 | ((u >> 6) & 0x3F)) << 8) | ((0x80 | (u & 0x3F)) << 16);
                const std::uint32_t isTwo = u >= 0x80 ? 1 : 0;
                const std::uint32_t isThree = u >= 0x800 ? 1 : 0;
                // For u = 0xE9 the flags are 1 and 0, the length is 2 and only the mask of the
                // two-byte form is all ones. The store writes C3 A9 and two zero bytes, which
                // later output overwrites or the returned length leaves out.
                const std::uint32_t length = 1 + isTwo + isThree;
                // all ones for the form the length picks, zero for the others
                const std::uint32_t bytes4 = (one & (isTwo - 1)) | (two & ((isTwo ^ isThree) * 0xFFFFFFFFu)) |
                                             (three & (0u - isThree));
                if constexpr (std::endian::native == std::endian::little) {
                    std::memcpy(o, &bytes4, 4);
                } else {
                    for (std::uint32_t b = 0; b < length; ++b) o[b] = static_cast<char>(bytes4 >> (8 * b));
                }
                o += length;
            } else if (u <= 0xDBFF && i < units && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
                const char32_t code = 0x10000 + ((u - 0xD800) << 10) + (unit(i++) - 0xDC00);
                *o++ = static_cast<char>(0xF0 | (code >> 18));
                *o++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                *o++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                *o++ = static_cast<char>(0x80 | (code & 0x3F));
            } else {
                *o++ = '\xEF';
                *o++ = '\xBF';
                *o++ = '\xBD';
            }
        }
    }
    if (size % 2 != 0) {
        *o++ = '\xEF';
        *o++ = '\xBF';
        *o++ = '\xBD';
    }
    return static_cast<std::size_t>(o - out);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeNext(text, pos));
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeNext(text, pos);
    return count;
}

// Walks from the start on every call, so stepping through a text by index costs quadratic time;
// keep a byte position and use DecodeNext for that.
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) DecodeNext(text, pos);
    return pos;
}

bool StartsWithBom(std::string_view text) { return text.starts_with(kUtf8Bom); }
bool StartsWithBom(std::u16string_view text) { return !text.empty() && text.front() == u'\xFEFF'; }

// Removes one leading mark at most. The result views the caller's storage, as Trim's does, and
// must not outlive it.
std::string_view WithoutBom(std::string_view text) {
    return StartsWithBom(text) ? text.substr(kUtf8Bom.size()) : text;
}

std::u16string_view WithoutBom(std::u16string_view text) {
    return StartsWithBom(text) ? text.substr(1) : text;
}

bool IsWhiteSpace(char32_t code) {
    switch (code) {
        case 0x20: case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            // The second range stops at U+200A, so the zero-width space U+200B is not white space
            // here.
            return (code >= 0x09 && code <= 0x0D) || (code >= 0x2000 && code <= 0x200A);
    }
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(DecodeNext(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last code point (at most four bytes).
        std::size_t start = end - 1;
        // Skips back over at most three continuation bytes, the most a well-formed sequence can
        // have after its lead.
        while (start > begin && end - start < 4 &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        std::size_t probe = start;
        const char32_t code = DecodeNext(text, probe);
        // The decoded sequence must end exactly at end. In "a", space, stray 0x80, decoding starts
        // at the space and stops one byte short; without this test the stray byte would be trimmed
        // with it.
        if (probe != end || !IsWhiteSpace(code)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace engine::Utf
