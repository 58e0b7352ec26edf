#pragma once
// Secrets: random tokens and one-way digests for the service stand-ins. Tokens and
// credentials are stored only as digests, so a copied database does not sign anyone in.

#include <string>
#include <string_view>

namespace engine {

class Secrets {
public:
    // `bytes` bytes from the system's cryptographic generator, as lower-case hex; empty
    // (and logged) when the generator fails, in every build: callers refuse to go on then.
    static std::string RandomHex(int bytes = 32);
    // SHA-256 of the text, as lower-case hex.
    static std::string Digest(std::string_view text);
    // Compares in time independent of where the texts differ.
    static bool Equal(std::string_view a, std::string_view b);

    // Replaces the generator (none: the system's again); for tests of a failing one.
    using Generator = bool (*)(unsigned char* buffer, int bytes);
    static void SetGeneratorForTests(Generator generator);
};

}  // namespace engine
