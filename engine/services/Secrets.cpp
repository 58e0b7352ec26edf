#include "engine/services/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cassert>
#include <vector>

namespace engine {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 15];
    }
    return text;
}

}  // namespace

std::string Secrets::RandomHex(int bytes) {
    assert(bytes > 0);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
    const bool drawn = RAND_bytes(buffer.data(), bytes) == 1;
    assert(drawn && "the system's random generator failed");
    (void)drawn;
    return Hex(buffer.data(), buffer.size());
}

std::string Secrets::Digest(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
