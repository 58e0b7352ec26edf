/*
 * Pins down the text envelope: text becomes UTF-16LE bytes, is encrypted with AES-256 in CBC mode
 * with padding, and is written as Base64; decryption walks the same path back. Known vectors, a
 * comparison with OpenSSL and round trips cover the good cases, and tables of damaged input cover
 * the bad ones. Results have three outcomes, which callers must keep apart: text, an error, or
 * neither for empty input. The Base64 functions are also tested alone, since they decide which
 * failures count as format errors.
 */
#include "core/UtilCrypto.h"
#include "engine/base/Utf.h"

#include <gtest/gtest.h>

#include <optional>
#include <openssl/evp.h>

#include "core/DataSecurity.h"

namespace {

using Util::Bytes;
using Util::CryptoError;

// Takes two digits per byte, so "6b" gives 107; an unpaired digit at the end is dropped.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Plain bytes as the UTF-16LE units that encode to exactly those bytes.
std::u16string UnitsOf(const Bytes& bytes) {
    std::u16string units;
    // The first byte of each pair is the low half: 6b c1 becomes the unit 0xC16B, which is written
    // out as 6b c1 again. An odd last byte would be lost, so the input must have an even length.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return units;
}

const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIV = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(UtilCrypto, MatchesPublishedCbcAes256Vectors) {
    // NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
    const Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const std::u16string text = UnitsOf(plain);
    // The 64 bytes travel as 32 units, because the function takes text and not raw bytes.
    const auto envelope = Util::EncryptString(std::u16string_view(text), kKey, kIV);
    ASSERT_FALSE(envelope.Failed());
    const auto cipher = Util::Base64Decode(*envelope.text);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 80u);  // a whole block of padding after 64 aligned bytes
    // In CBC a block depends only on itself and the blocks before it, so the padding block at the
    // end leaves the first 64 bytes equal to the vector.
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 64), expected);

    const auto back = Util::DecryptStringUtf16(*envelope.text, kKey, kIV);
    ASSERT_FALSE(back.Failed());
    EXPECT_EQ(*back.text, text);
}

TEST(UtilCrypto, EnvelopeLengths) {
    struct Case {
        std::size_t units;
        std::size_t base64Length;
    };
    // Each unit is 2 bytes, padding fills up to the next multiple of 16 and adds a full block when
    // already aligned, and Base64 turns every 3 bytes or part of them into 4 characters. 7 units:
    // 14 bytes, 16 padded, 24 characters. 8 units: 16 bytes, 32 padded, 44 characters.
    const Case cases[] = {{1, 24}, {7, 24}, {8, 44}, {9, 44}, {16, 64}};
    for (const Case& c : cases) {
        const std::u16string text(c.units, u'x');
        const auto result = Util::EncryptString(std::u16string_view(text), kKey, kIV);
        ASSERT_TRUE(result.text) << c.units;
        EXPECT_EQ(result.text->size(), c.base64Length) << c.units;
        EXPECT_EQ(result.text->find('\n'), std::string::npos);
    }
    // Empty input is no failure but gives no text either, in both directions, so testing Failed()
    // alone is not enough before reading text.
    const auto empty = Util::EncryptString(std::string_view(), kKey, kIV);
    EXPECT_FALSE(empty.text);
    EXPECT_FALSE(empty.Failed());
    const auto nothing = Util::DecryptString("", kKey, kIV);
    EXPECT_FALSE(nothing.text);
    EXPECT_FALSE(nothing.Failed());
}

TEST(UtilCrypto, RoundTripsTextExactly) {
    const DataSecurity pair = DataSecurity::ForSave();
    const std::string texts[] = {"a", "{\"Gold\":12,\"Name\":\"Leo\"}", "한국어 텍스트", "ภาษาไทย", "Русский", "emoji 🎮🔥 end"};
    for (const std::string& text : texts) {
        // The view type chooses the form: a std::string_view is taken as UTF-8 and converted, a
        // std::u16string_view is encrypted unit by unit.
        const auto envelope = Util::EncryptString(std::string_view(text), pair.Key(), pair.IV());
        ASSERT_TRUE(envelope.text) << text;
        const auto back = Util::DecryptString(*envelope.text, pair.Key(), pair.IV());
        ASSERT_TRUE(back.text) << text;
        EXPECT_EQ(*back.text, text);
    }
    // The UTF-16 form keeps units that are no valid text.
    const std::u16string odd = {u'a', char16_t(0xD800), u'b', char16_t(0xDFFF)};
    const auto envelope = Util::EncryptString(std::u16string_view(odd), kKey, kIV);
    EXPECT_EQ(*Util::DecryptStringUtf16(*envelope.text, kKey, kIV).text, odd);
    // Line breaks inside the Base64 text are skipped.
    std::string wrapped = *envelope.text;
    wrapped.insert(8, "\r\n");
    wrapped += "\n";
    EXPECT_EQ(*Util::DecryptStringUtf16(wrapped, kKey, kIV).text, odd);
}

// The decoder reads long runs of digits sixteen at a time and the rest one by one: every
// length, a blank or a bad character at every position, and decoding in place over the
// text itself give what OpenSSL's decoder gives.
TEST(UtilCrypto, Base64DecodesEveryLengthAndPositionLikeOpenSsl) {
    Bytes bytes(120);
    // 37 is odd, so the values taken modulo 256 do not repeat within the 120 bytes; a misplaced
    // byte cannot go unnoticed. For example, i = 7 gives 270, stored as 14.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        const std::string text = Util::Base64Encode(Util::ByteView(bytes.data(), n));
        std::vector<unsigned char> reference(text.size() + 3);
        // OpenSSL's block decoder counts padding as output bytes: one byte encoded as four
        // characters with "==" is reported as 3. The check below subtracts 2 or 1 for the pads to
        // get the true length.
        const int decoded = EVP_DecodeBlock(reference.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                            static_cast<int>(text.size()));
        ASSERT_EQ(static_cast<std::size_t>(decoded) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0), n);
        EXPECT_EQ(Util::Base64Decode(text), Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))) << n;
        std::string inPlace = text;
        // Source and destination are the same buffer, which can work because four characters
        // shrink to three bytes. Only the first *size bytes are the result; the rest of the string
        // is leftover.
        const auto size = Util::Base64DecodeInto(inPlace, inPlace.data());
        ASSERT_TRUE(size.has_value()) << n;
        EXPECT_EQ(Bytes(inPlace.begin(), inPlace.begin() + static_cast<std::ptrdiff_t>(*size)),
                  Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)))
            << n;
    }
    const std::string text = Util::Base64Encode(Util::ByteView(bytes.data(), bytes.size()));
    // The bound is inclusive so that the character is also tried after the last digit. 120 bytes
    // encode to 160 digits without padding, so these runs are purely about digits.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        std::string blank = text, bad = text;
        blank.insert(at, "\n");
        EXPECT_EQ(Util::Base64Decode(blank), bytes) << at;
        bad.insert(at, "*");
        EXPECT_FALSE(Util::Base64Decode(bad).has_value()) << at;
    }
}

TEST(UtilCrypto, TableAndSavePairsDiffer) {
    const DataSecurity tables = DataSecurity::ForTables();
    const DataSecurity save = DataSecurity::ForSave();
    EXPECT_EQ(tables.Key().size(), 32u);
    EXPECT_EQ(tables.IV().size(), 16u);
    EXPECT_EQ(save.Key().size(), 32u);
    EXPECT_EQ(save.IV().size(), 16u);
    EXPECT_NE(tables.Key(), save.Key());
    const auto envelope = Util::EncryptString(std::string_view("row|1|2"), tables.Key(), tables.IV());
    // The text fits in one block, and that block also holds the padding, so the other pair has to
    // break the padding for this to be reported.
    EXPECT_TRUE(Util::DecryptString(*envelope.text, save.Key(), save.IV()).Failed());
}

TEST(UtilCrypto, FailuresAreResultsWithoutText) {
    const std::string good = *Util::EncryptString(std::string_view("some text to protect"), kKey, kIV).text;
    const Bytes cipher = *Util::Base64Decode(good);
    Bytes otherKey = kKey;
    // A wrong key is noticed only through broken padding, which about one wrong key in 256 would
    // leave valid by chance. Changing the text, key or flipped bit can therefore turn this case
    // into a success.
    otherKey[0] ^= 1;
    Bytes otherIV = kIV;
    // The 20 characters make 40 bytes and three blocks, with the padding in the third. The vector
    // is mixed into the first block alone, where this bit turns the x of "text" from 0x0078 into
    // 0x8078.
    otherIV[15] ^= 0x80;  // changes only the first block's plaintext, so the padding survives
    // 17 bytes are one block and one byte more: valid Base64, so the error comes from the cipher
    // step and not from the format.
    const std::string cut = Util::Base64Encode(Util::ByteView(cipher.data(), 17));

    struct Case {
        const char* what;
        std::string text;
        Bytes key;
        Bytes iv;
        CryptoError error;
    };
    // Format means the Base64 text could not be read, Cryptographic that its bytes could not be
    // decrypted. Text of blanks alone decodes to zero bytes and is an error, unlike the empty
    // string, which returns before that.
    const Case cases[] = {
        {"bad character", "@@@@", kKey, kIV, CryptoError::Format},
        {"length not a multiple of four", good.substr(0, good.size() - 1), kKey, kIV, CryptoError::Format},
        {"padding inside", "AB=CDEFG", kKey, kIV, CryptoError::Format},
        {"only blanks", " \n", kKey, kIV, CryptoError::Cryptographic},
        {"wrong key", good, otherKey, kIV, CryptoError::Cryptographic},
        {"cut inside a block", cut, kKey, kIV, CryptoError::Cryptographic},
        {"short key", good, Bytes(31, 1), kIV, CryptoError::KeySize},
        {"short vector", good, kKey, Bytes(15, 1), CryptoError::KeySize},
    };
    for (const Case& c : cases) {
        const auto result = Util::DecryptString(c.text, c.key, c.iv);
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_FALSE(result.text) << c.what;
    }
    // A wrong vector only garbles the first block: no failure can tell, which is why the
    // envelope is no integrity check.
    EXPECT_FALSE(Util::DecryptString(good, kKey, otherIV).Failed());
    EXPECT_EQ(Util::EncryptString(std::string_view("x"), Bytes(20, 0), kIV).error, CryptoError::KeySize);
}

TEST(UtilCrypto, OddPlainByteDecodesAsReplacement) {
    const std::uint8_t plain[] = {'h', 0, 'i'};
    // OpenSSL is called directly because EncryptString writes whole two-byte units and can never
    // produce three plain bytes.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::uint8_t out[32];
    int n = 0, last = 0;
    ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, kKey.data(), kIV.data()), 1);
    ASSERT_EQ(EVP_EncryptUpdate(ctx, out, &n, plain, 3), 1);
    ASSERT_EQ(EVP_EncryptFinal_ex(ctx, out + n, &last), 1);
    EVP_CIPHER_CTX_free(ctx);
    // Three bytes do not fill a block, so the update step writes nothing and the final step writes
    // all 16 bytes; n + last covers both.
    const auto result = Util::DecryptStringUtf16(Util::Base64Encode(Util::ByteView(out, n + last)), kKey, kIV);
    ASSERT_TRUE(result.text);
    EXPECT_EQ(*result.text, u"h\uFFFD");
}

TEST(UtilCrypto, Base64KnownValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        const std::string_view p(plain);
        const Bytes bytes(p.begin(), p.end());
        EXPECT_EQ(Util::Base64Encode(bytes), encoded);
        EXPECT_EQ(Util::Base64Decode(encoded), bytes) << encoded;
    }
    // The 24 bits split into 62, 63, 62, 63, the two values whose characters differ between Base64
    // alphabets.
    const Bytes high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Util::Base64Encode(high), "+/+/");
    EXPECT_FALSE(Util::Base64Decode("Zg="));
    EXPECT_FALSE(Util::Base64Decode("Z==="));
    EXPECT_FALSE(Util::Base64Decode("Zm-v"));  // the URL alphabet is not standard Base64
}

TEST(UtilCrypto, Base64DecodesPaddingBlanksAndBadTextAsItsGrammarSays) {
    struct Case {
        const char* what;
        std::string text;
        // An empty optional means the text was refused, which differs from an empty byte list, the
        // valid result for empty text.
        std::optional<Bytes> bytes;
    };
    // A fault anywhere refuses the whole text, even after a good group such as "Zm9v". The NUL
    // case passes its length of 8 explicitly, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"no padding", "Zm9vYmFy", Bytes{'f', 'o', 'o', 'b', 'a', 'r'}},
        {"one pad", "Zm9vYmE=", Bytes{'f', 'o', 'o', 'b', 'a'}},
        {"two pads", "Zm9vYg==", Bytes{'f', 'o', 'o', 'b'}},
        {"blanks anywhere, pads included", " Zm9v\r\nYg=\t=\n", Bytes{'f', 'o', 'o', 'b'}},
        {"every byte value of the alphabet's ends", "AP8A/w==", Bytes{0x00, 0xFF, 0x00, 0xFF}},
        {"truncated block", "Zm9vYmF", std::nullopt},
        {"truncated block after a whole one", "Zm9vY", std::nullopt},
        {"missing padding", "Zm9vYg", std::nullopt},
        {"three pads", "Zm9vY===", std::nullopt},
        {"pad inside", "Zm=vYmFy", std::nullopt},
        {"text after the pads", "Zg==Zg==", std::nullopt},
        {"bad character", "Zm9v*mFy", std::nullopt},
        {"byte above ASCII", "Zm9v\xC3\xA9mF", std::nullopt},
        {"NUL byte", std::string("Zm9v\0mFy", 8), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::Base64Decode(c.text), c.bytes) << c.what;
    }
}

// Text outside the Basic Multilingual Plane is stored as surrogate pairs and must come
// back exactly; units that are no text come back as the replacement character.
TEST(UtilCrypto, DecryptedUnitsBecomeTheSameUtf8AsTheirUnitsWould) {
    const std::string astral = "\xF0\x9F\x8E\xAE 𠀋 \xF0\x9F\x98\x80|\xF4\x8F\xBF\xBF";
    const auto envelope = Util::EncryptString(std::string_view(astral), kKey, kIV);
    ASSERT_TRUE(envelope.text);
    EXPECT_EQ(*Util::DecryptString(*envelope.text, kKey, kIV).text, astral);

    // The first entry is a proper pair, U+1F3AE. In the fourth, the first 0xD800 stands alone
    // while the second joins 0xDC00 as U+10000, so a decoder must not skip a unit after a broken
    // one. The last entry needs no pairs at all.
    const std::u16string units[] = {
        {u'a', char16_t(0xD83C), char16_t(0xDFAE), u'b'},
        {char16_t(0xD800)},
        {char16_t(0xDC00), u'x'},
        {char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)},
        {u'x', char16_t(0xDBFF)},
        {u'\u00E9', u'\u0E01', u'\uFFFF'},
    };
    for (const std::u16string& text : units) {
        const auto sealed = Util::EncryptString(std::u16string_view(text), kKey, kIV);
        EXPECT_EQ(*Util::DecryptString(*sealed.text, kKey, kIV).text, engine::Utf::ToUtf8(text));
    }
}

}  // namespace
