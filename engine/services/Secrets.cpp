/*
 * Makes random tokens and digests as hex text, and compares such texts. Both makers end in Hex,
 * and random bytes come through a replaceable generator held in an atomic, so swapping it does not
 * race with a draw.
 */
#include "engine/services/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cassert>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Writes two digits a byte, high half first: 0xAF gives 10 and 15, so "af". The text is twice as
// long as the data, 64 characters for 32 bytes.
std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 15];
    }
    return text;
}

bool SystemGenerator(unsigned char* buffer, int bytes) { return RAND_bytes(buffer, bytes) == 1; }

std::atomic<Secrets::Generator> g_generator{SystemGenerator};

}  // namespace

std::string Secrets::RandomHex(int bytes) {
    assert(bytes > 0);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
    // A token of a failed draw would be predictable (all zeros): there is none then.
    if (!g_generator.load()(buffer.data(), bytes)) {
        Log::Error("secrets: the system's random generator failed; no token or id is made");
        return {};
    }
    return Hex(buffer.data(), buffer.size());
}

void Secrets::SetGeneratorForTests(Generator generator) { g_generator = generator ? generator : SystemGenerator; }

std::string Secrets::Digest(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
