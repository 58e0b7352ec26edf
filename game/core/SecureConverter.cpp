/*
 * Draws the per-run code and applies it to numbers and text. For text, MaskUtf8 decodes UTF-8 into
 * masked UTF-16 units through MaskUtf8Into and hands them to MaskedUnits, which keeps them in
 * place, on the heap or as a view of someone else's buffer. UnmaskToUtf8 goes the other way. All
 * of them share the one code, so a value reads back correctly just as long as the code it was
 * masked with is still in force.
 */
#include "core/SecureConverter.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/base/Random.h"
#include "engine/base/Utf.h"

namespace {

// No real code can be negative, since it is a sum of draws from 0 upwards, so -1 can mark the
// undrawn state.
constexpr int kNoCode = -1;
std::atomic<int> code_{kNoCode};
std::mutex drawMutex_;

}  // namespace

// The first check avoids the lock once a code exists. Its acquire pairs with the release of the
// store.
int SecureConverter::XorCode() {
    const int code = code_.load(std::memory_order_acquire);
    if (code != kNoCode) return code;
    // Tables may be read off the main thread; the code must still be drawn exactly once.
    std::lock_guard<std::mutex> lock(drawMutex_);
    // Checked again under the lock: another thread may have drawn the code while this one waited,
    // and a second draw would make values already masked unreadable.
    if (code_.load(std::memory_order_relaxed) == kNoCode) {
        const int a = engine::Random::Range(0, 10000);
        const int b = engine::Random::Range(0, 10000);
        const int c = engine::Random::Range(0, 10000);
        code_.store(a + b + c, std::memory_order_release);
    }
    return code_.load(std::memory_order_relaxed);
}

void SecureConverter::ResetForTests() { code_.store(kNoCode, std::memory_order_release); }

std::u16string SecureConverter::SecureString(std::u16string_view data, int xorCode) {
    const auto mask = static_cast<char16_t>(xorCode & 0xFFFF);
    std::u16string out(data);
    for (char16_t& unit : out) unit = static_cast<char16_t>(unit ^ mask);
    return out;
}

double SecureConverter::SecureDouble(double data, int xorCode) {
    // Going through uint32_t first stops a negative code from spreading its sign into the upper
    // half, where the sign and exponent lie.
    const auto bits = std::bit_cast<std::uint64_t>(data) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(xorCode));
    return std::bit_cast<double>(bits);
}

namespace secure_detail {

static_assert(sizeof(MaskedUnits) == 16);

MaskedUnits::MaskedUnits(const char16_t* units, std::size_t count) { Own(units, count); }

MaskedUnits::MaskedUnits(const MaskedUnits& other) {
    // A borrowed value copies just its pointer and count. Other values are duplicated through Own,
    // as two objects sharing one heap block would both delete it.
    if (other.bytes_[kTag] == kBorrowed) {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    } else {
        const std::u16string_view units = other.view();
        Own(units.data(), units.size());
    }
}

// Seven units fill bytes 0 to 13, leaving byte 15 for the tag. In that form the tag is the count
// itself, 0 to 7, which cannot be confused with the two marker values.
void MaskedUnits::Own(const char16_t* units, std::size_t count) {
    if (count <= kInline) {
        std::memcpy(bytes_, units, count * sizeof(char16_t));
        bytes_[kTag] = static_cast<unsigned char>(count);
        return;
    }
    auto* heap = new char16_t[count];
    std::memcpy(heap, units, count * sizeof(char16_t));
    Point(heap, count, kOnHeap);
}

MaskedUnits MaskedUnits::Borrow(std::u16string_view units) {
    if (units.size() <= kInline) return MaskedUnits(units.data(), units.size());
    MaskedUnits borrowed;
    borrowed.Point(units.data(), units.size(), kBorrowed);
    return borrowed;
}

// The pointer goes first and the 32-bit count right after it, copied bytewise because the storage
// is a plain byte array. view and the destructor read the same layout, so the three must change
// together.
void MaskedUnits::Point(const char16_t* units, std::size_t count, unsigned char tag) {
    const auto size = static_cast<std::uint32_t>(count);
    std::memcpy(bytes_, &units, sizeof units);
    std::memcpy(bytes_ + sizeof units, &size, sizeof size);
    bytes_[kTag] = tag;
}

MaskedUnits::~MaskedUnits() {
    // Inline units need no release, and borrowed ones belong to their owner.
    if (bytes_[kTag] != kOnHeap) return;
    char16_t* heap = nullptr;
    std::memcpy(&heap, bytes_, sizeof heap);
    delete[] heap;
}

// For a short text the view points into this object itself, so it ends with the object and must
// not be kept across a move or assignment.
std::u16string_view MaskedUnits::view() const {
    if (bytes_[kTag] != kOnHeap && bytes_[kTag] != kBorrowed) {
        return {reinterpret_cast<const char16_t*>(bytes_), bytes_[kTag]};
    }
    const char16_t* heap = nullptr;
    std::uint32_t size = 0;
    std::memcpy(&heap, bytes_, sizeof heap);
    std::memcpy(&size, bytes_ + sizeof heap, sizeof size);
    return {heap, size};
}

MaskedUnits MaskUtf8(std::string_view plain) {
    // One pass and one exact allocation: tables mask tens of thousands of texts at start-up.
    // A text has at most as many UTF-16 units as UTF-8 bytes, so the units are gathered in
    // a buffer of that size first.
    constexpr std::size_t kOnStack = 256;
    char16_t onStack[kOnStack];
    std::unique_ptr<char16_t[]> onHeap;
    char16_t* units = onStack;
    if (plain.size() > kOnStack) {
        onHeap = std::make_unique_for_overwrite<char16_t[]>(plain.size());
        units = onHeap.get();
    }
    // The scratch buffer is sized for the worst case; the constructor copies just the units
    // written, so the kept block has the exact length.
    return MaskedUnits(units, MaskUtf8Into(plain, units));
}

std::size_t MaskUtf8Into(std::string_view plain, char16_t* units) {
    const auto mask = static_cast<char16_t>(SecureConverter::XorCode() & 0xFFFF);
    const auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
    const std::size_t size = plain.size();
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < size;) {
        // Eight ASCII bytes at a time, the bulk of identifiers and names: each byte is spread
        // to a unit of its own and the eight units are masked and stored at once.
        if constexpr (std::endian::native == std::endian::little) {
            // The multiplication repeats the mask in all four 16-bit lanes: 0x1234 becomes
            // 0x1234123412341234.
            const std::uint64_t masks = mask * 0x0001000100010001ull;
            const auto spread = [](std::uint64_t four) {
                // For the bytes "ABCD", read as 0x44434241, the first step gives
                // 0x0000444300004241 and the second 0x0044004300420041, one letter per unit in
                // text order.
                four = (four | (four << 16)) & 0x0000FFFF0000FFFFull;
                return (four | (four << 8)) & 0x00FF00FF00FF00FFull;
            };
            while (pos + 8 <= size) {
                std::uint64_t eight;
                std::memcpy(&eight, bytes + pos, sizeof eight);
                // A set top bit means a non-ASCII byte among the eight. The code below then takes
                // one character, and the outer loop tries eight bytes again from there.
                if ((eight & 0x8080808080808080ull) != 0) break;
                const std::uint64_t low = spread(eight & 0xFFFFFFFFull) ^ masks;
                const std::uint64_t high = spread(eight >> 32) ^ masks;
                std::memcpy(units + count, &low, sizeof low);
                std::memcpy(units + count + 4, &high, sizeof high);
                count += 8;
                pos += 8;
            }
            // The fast loop may have used up the text exactly, and bytes[pos] would then read past
            // its end.
            if (pos >= size) break;
        }
        const unsigned char byte = bytes[pos];
        if (byte < 0x80) {
            units[count++] = static_cast<char16_t>(byte ^ mask);
            ++pos;
            continue;
        }
        // Well-formed two- and three-byte letters directly; everything else (four bytes, and
        // every ill-formed sequence, which becomes U+FFFD) through the decoder.
        const auto continuation = [&](std::size_t at) { return at < size && (bytes[at] & 0xC0) == 0x80; };
        // Starting at 0xC2 leaves out the overlong leads 0xC0 and 0xC1. The bytes C3 A9 give (3 <<
        // 6) | 0x29 = 0xE9.
        if (byte >= 0xC2 && byte <= 0xDF && continuation(pos + 1)) {
            units[count++] = static_cast<char16_t>((((byte & 0x1F) << 6) | (bytes[pos + 1] & 0x3F)) ^ mask);
            pos += 2;
            continue;
        }
        if ((byte & 0xF0) == 0xE0 && continuation(pos + 1) && continuation(pos + 2)) {
            const char32_t code = ((byte & 0x0F) << 12) | ((bytes[pos + 1] & 0x3F) << 6) | (bytes[pos + 2] & 0x3F);
            // Rejects overlong forms, such as E0 80 80, and encoded surrogates; pos has not moved,
            // so the decoder sees the same bytes.
            if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
                units[count++] = static_cast<char16_t>(code ^ mask);
                pos += 3;
                continue;
            }
        }
        char32_t code = engine::Utf::DecodeNext(plain, pos);
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = engine::Utf::kReplacement;
        if (code < 0x10000) {
            units[count++] = static_cast<char16_t>(code ^ mask);
        } else {
            // Codes above 0xFFFF become a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and lower ten bits 0xDE00.
            code -= 0x10000;
            units[count++] = static_cast<char16_t>((0xD800 + (code >> 10)) ^ mask);
            units[count++] = static_cast<char16_t>((0xDC00 + (code & 0x3FF)) ^ mask);
        }
    }
    return count;
}

std::string UnmaskToUtf8(std::u16string_view masked) {
    const auto mask = static_cast<char16_t>(SecureConverter::XorCode() & 0xFFFF);
    // Assumes ASCII, one byte per unit, so that common texts need a single pass.
    std::string out(masked.size(), '\0');
    for (std::size_t i = 0; i < masked.size(); ++i) {
        const auto unit = static_cast<char16_t>(masked[i] ^ mask);
        // The first non-ASCII unit drops the partial result and converts the whole text again,
        // since later characters need more than one byte.
        if (unit >= 0x80) return engine::Utf::ToUtf8(SecureConverter::SecureString(masked));
        out[i] = static_cast<char>(unit);
    }
    return out;
}

}  // namespace secure_detail
