#include "core/UtilCrypto.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/base/Utf.h"

namespace Util {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
        if (!IsBase64Blank(c)) compact += c;
    if (compact.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    Bytes out;
    out.reserve(compact.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        const int v = Base64Value(compact[i]);
        if (v < 0) return std::nullopt;  // also a "=" anywhere but at the end
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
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
    CryptoResult<std::u16string> text = DecryptStringUtf16(inputText, rgbKey, rgbIV);
    if (!text.text) return {std::nullopt, text.error};
    return {engine::Utf::ToUtf8(*text.text), CryptoError::None};
}

}  // namespace Util
