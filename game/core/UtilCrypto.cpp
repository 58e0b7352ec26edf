#include "core/UtilCrypto.h"

#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/base/Utf.h"

namespace Util {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each Base64 character; kBlank for the blanks that are skipped, kBad for
// every other byte ("=" included: padding is handled on its own).
constexpr std::int8_t kBlank = -2;
constexpr std::int8_t kBad = -1;
constexpr std::array<std::int8_t, 256> kBase64Values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(kBad);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    for (const char blank : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(blank)] = kBlank;
    return values;
}();

// For each position of a group of four characters, what each character adds to the
// group's three bytes, already in place in a little-endian word (byte 0 first); a byte that
// is no Base64 digit sets the word's top byte instead.
using GroupTable = std::array<std::uint32_t, 256>;
constexpr std::uint32_t kNotDigit = 0xFF000000u;
constexpr std::array<GroupTable, 4> kGroupBits = [] {
    std::array<GroupTable, 4> tables{};
    for (int c = 0; c < 256; ++c) {
        const std::int8_t v = kBase64Values[static_cast<std::size_t>(c)];
        const auto u = static_cast<std::uint32_t>(v);
        const auto at = static_cast<std::size_t>(c);
        if (v < 0) {
            for (GroupTable& table : tables) table[at] = kNotDigit;
            continue;
        }
        tables[0][at] = u << 2;
        tables[1][at] = (u >> 4) | ((u & 0xF) << 12);
        tables[2][at] = ((u >> 2) << 8) | ((u & 0x3) << 22);
        tables[3][at] = u << 16;
    }
    return tables;
}();

// The bytes of the whole groups at the start of `in` (`size` characters) while every
// character is a digit, four groups at a time; returns the characters read (a multiple of
// sixteen). Each group's word is stored whole: its fourth byte is overwritten by the next
// group or lies behind the last, inside the room the caller gives (see DecodeBase64), and
// behind every character already read when decoding in place.
std::size_t DecodeDigitGroups(const unsigned char* in, std::size_t size, std::uint8_t* out) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        std::uint32_t words[4];
        for (int g = 0; g < 4; ++g) {
            const unsigned char* c = in + i + 4 * g;
            words[g] = kGroupBits[0][c[0]] | kGroupBits[1][c[1]] | kGroupBits[2][c[2]] | kGroupBits[3][c[3]];
        }
        if (((words[0] | words[1] | words[2] | words[3]) & kNotDigit) != 0) break;
        for (int g = 0; g < 4; ++g) std::memcpy(out + 3 * (i / 4 + static_cast<std::size_t>(g)), &words[g], 4);
    }
    return i;
}

// Decodes Base64 `text` into `out` (room for text.size() / 4 * 3 + 3 bytes) and returns
// the byte count, or nullopt when the text is not Base64. `out` may be the text's own
// memory: every byte is written behind the characters already read.
std::optional<std::size_t> DecodeBase64(std::string_view text, std::uint8_t* out) {
    std::uint8_t* o = out;
    std::uint32_t group = 0;
    int inGroup = 0;
    std::size_t characters = 0;  // blanks not counted, padding counted
    int padding = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // The bulk of a stored text is unbroken digits; a room of a byte more than the bytes
    // written is needed for the last group's word, so the final group goes the long way.
    if (text.size() >= 20) {
        const std::size_t read = DecodeDigitGroups(in, text.size() - 4, o);
        o += read / 4 * 3;
        characters = read;
    }
    for (std::size_t i = characters; i < text.size(); ++i) {
        // Whole groups of four Base64 characters, the whole text but its end in practice.
        while (inGroup == 0 && padding == 0 && i + 4 <= text.size()) {
            const std::int8_t v0 = kBase64Values[in[i]];
            const std::int8_t v1 = kBase64Values[in[i + 1]];
            const std::int8_t v2 = kBase64Values[in[i + 2]];
            const std::int8_t v3 = kBase64Values[in[i + 3]];
            if ((v0 | v1 | v2 | v3) < 0) break;
            const std::uint32_t four = (static_cast<std::uint32_t>(v0) << 18) | (static_cast<std::uint32_t>(v1) << 12) |
                                       (static_cast<std::uint32_t>(v2) << 6) | static_cast<std::uint32_t>(v3);
            o[0] = static_cast<std::uint8_t>(four >> 16);
            o[1] = static_cast<std::uint8_t>(four >> 8);
            o[2] = static_cast<std::uint8_t>(four);
            o += 3;
            i += 4;
            characters += 4;
        }
        if (i >= text.size()) break;
        const char c = text[i];
        const std::int8_t v = kBase64Values[static_cast<unsigned char>(c)];
        if (v >= 0) {
            if (padding > 0) return std::nullopt;  // "=" anywhere but at the end
            group = (group << 6) | static_cast<std::uint32_t>(v);
            ++characters;
            if (++inGroup == 4) {
                *o++ = static_cast<std::uint8_t>(group >> 16);
                *o++ = static_cast<std::uint8_t>(group >> 8);
                *o++ = static_cast<std::uint8_t>(group);
                inGroup = 0;
                group = 0;
            }
        } else if (v == kBlank) {
            continue;
        } else if (c == '=' && ++padding <= 2) {
            ++characters;
        } else {
            return std::nullopt;
        }
    }
    if (characters % 4 != 0) return std::nullopt;
    // With padding the last group holds two characters (one byte) or three (two bytes).
    if (inGroup == 2) {
        *o++ = static_cast<std::uint8_t>(group >> 4);
    } else if (inGroup == 3) {
        *o++ = static_cast<std::uint8_t>(group >> 10);
        *o++ = static_cast<std::uint8_t>(group >> 2);
    }
    return static_cast<std::size_t>(o - out);
}

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Decrypts `size` bytes at `data` in place (AES-CBC, PKCS#7 padding); the plain length
// is written to `plainSize`.
CryptoError DecryptInPlace(std::uint8_t* data, std::size_t size, ByteView key, ByteView iv, std::size_t& plainSize) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher || iv.size() != 16) return CryptoError::KeySize;
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data()) != 1)
        return CryptoError::Cryptographic;
    // One update call: the cipher then never writes ahead of what it has read.
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), data, &written, data, static_cast<int>(size)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), data + written, &last) != 1) {
        return CryptoError::Cryptographic;
    }
    plainSize = static_cast<std::size_t>(written + last);
    return CryptoError::None;
}

// Runs the whole input through AES-CBC with PKCS#7 padding in one direction.
CryptoResult<Bytes> RunCipher(bool encrypt, ByteView input, ByteView key, ByteView iv) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher || iv.size() != 16) return {std::nullopt, CryptoError::KeySize};
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return {std::nullopt, CryptoError::Cryptographic};
    Bytes out(input.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        return {std::nullopt, CryptoError::Cryptographic};
    }
    out.resize(static_cast<std::size_t>(written + last));
    return {std::move(out), CryptoError::None};
}

Bytes ToUtf16LeBytes(std::u16string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string FromUtf16LeBytes(const Bytes& bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    if (i < bytes.size()) text.push_back(u'\uFFFD');
    return text;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    Bytes out(text.size() / 4 * 3 + 3);
    const std::optional<std::size_t> size = DecodeBase64(text, out.data());
    if (!size) return std::nullopt;
    out.resize(*size);
    return out;
}

CryptoResult<std::string> EncryptString(std::u16string_view inputText, ByteView rgbKey, ByteView rgbIV) {
    if (inputText.empty()) return {};
    const Bytes plain = ToUtf16LeBytes(inputText);
    CryptoResult<Bytes> cipher = RunCipher(true, plain, rgbKey, rgbIV);
    if (cipher.Failed()) return {std::nullopt, cipher.error};
    return {Base64Encode(*cipher.text), CryptoError::None};
}

CryptoResult<std::string> EncryptString(std::string_view inputText, ByteView rgbKey, ByteView rgbIV) {
    if (inputText.empty()) return {};
    return EncryptString(std::u16string_view(engine::Utf::ToUtf16(inputText)), rgbKey, rgbIV);
}

CryptoResult<std::u16string> DecryptStringUtf16(std::string_view inputText, ByteView rgbKey, ByteView rgbIV) {
    if (inputText.empty()) return {};
    const std::optional<Bytes> cipher = Base64Decode(inputText);
    if (!cipher) return {std::nullopt, CryptoError::Format};
    CryptoResult<Bytes> plain = RunCipher(false, *cipher, rgbKey, rgbIV);
    if (plain.Failed()) return {std::nullopt, plain.error};
    return {FromUtf16LeBytes(*plain.text), CryptoError::None};
}

CryptoResult<std::string> DecryptString(std::string_view inputText, ByteView rgbKey, ByteView rgbIV) {
    std::string copy(inputText);
    return DecryptStringInPlace(copy, rgbKey, rgbIV);
}

CryptoError DecryptBytesInPlace(std::string& inputText, ByteView rgbKey, ByteView rgbIV, std::size_t& plainSize) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(inputText.data());
    const std::optional<std::size_t> cipherSize = DecodeBase64(inputText, bytes);
    if (!cipherSize) return CryptoError::Format;
    return DecryptInPlace(bytes, *cipherSize, rgbKey, rgbIV, plainSize);
}

std::optional<std::size_t> Base64DecodeInto(std::string_view text, char* out) {
    return DecodeBase64(text, reinterpret_cast<std::uint8_t*>(out));
}

CryptoError DecryptCipherInPlace(std::span<char> text, std::size_t cipherSize, ByteView rgbKey, ByteView rgbIV,
                                 std::size_t& plainSize) {
    return DecryptInPlace(reinterpret_cast<std::uint8_t*>(text.data()), cipherSize, rgbKey, rgbIV, plainSize);
}

CryptoResult<std::string> DecryptStringInPlace(std::string& inputText, ByteView rgbKey, ByteView rgbIV) {
    if (inputText.empty()) return {};
    std::size_t plainSize = 0;
    if (const CryptoError error = DecryptBytesInPlace(inputText, rgbKey, rgbIV, plainSize); error != CryptoError::None) {
        return {std::nullopt, error};
    }
    std::string text;
    engine::Utf::AppendUtf16Le(text, reinterpret_cast<const unsigned char*>(inputText.data()), plainSize);
    return {std::move(text), CryptoError::None};
}

}  // namespace Util
