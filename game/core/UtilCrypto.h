#pragma once
// The text envelope of the save and of every data-table file: the text as UTF-16LE bytes
// (no byte-order mark), encrypted with AES in CBC mode with PKCS#7 padding (a 32-byte key
// selects AES-256), written as standard Base64 without line breaks.
//
// The envelope hides data from a casual look; it is no protection boundary (the key pairs
// ship with the build). Failures come back as a result value, never as an exception and
// never as a partial or garbage text; callers decide what a failure means for them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class CryptoError {
    None,
    // The text is not standard Base64.
    Format,
    // The cipher bytes do not decrypt to valid padding: wrong key or vector, a damaged
    // or cut text.
    Cryptographic,
    // The key is not 16, 24 or 32 bytes long, or the vector not 16.
    KeySize,
};

// `text` is absent both for the null result of an empty input and for a failure; `error`
// tells the two apart.
template <class Text>
struct CryptoResult {
    std::optional<Text> text;
    CryptoError error = CryptoError::None;

    bool Failed() const { return error != CryptoError::None; }
};

// An empty text gives the null result. The UTF-8 form converts to UTF-16 first (ill-formed
// bytes become U+FFFD).
CryptoResult<std::string> EncryptString(std::u16string_view inputText, ByteView rgbKey, ByteView rgbIV);
CryptoResult<std::string> EncryptString(std::string_view inputText, ByteView rgbKey, ByteView rgbIV);

// An empty text gives the null result. Blanks (space, tab, CR, LF) inside the Base64 text
// are skipped. An odd number of plain bytes decodes its last byte as U+FFFD. The UTF-8 form
// turns unpaired surrogates into U+FFFD; the UTF-16 form keeps the units as they are.
CryptoResult<std::u16string> DecryptStringUtf16(std::string_view inputText, ByteView rgbKey, ByteView rgbIV);
CryptoResult<std::string> DecryptString(std::string_view inputText, ByteView rgbKey, ByteView rgbIV);
// As DecryptString, using `inputText`'s own memory for the cipher and plain bytes: the
// text is overwritten and only fit to be discarded afterwards.
CryptoResult<std::string> DecryptStringInPlace(std::string& inputText, ByteView rgbKey, ByteView rgbIV);
// The step before the text: leaves the plain UTF-16LE bytes in the first `plainSize` bytes
// of `inputText` (which must not be empty).
CryptoError DecryptBytesInPlace(std::string& inputText, ByteView rgbKey, ByteView rgbIV, std::size_t& plainSize);
// The same in two steps, for a caller that checks the text in between: the cipher bytes of
// `text` written to `out` (room for text.size() / 4 * 3 + 3 bytes; it may be the text's own
// memory) and their count, or nullopt on a text that is not Base64.
std::optional<std::size_t> Base64DecodeInto(std::string_view text, char* out);
CryptoError DecryptCipherInPlace(std::span<char> text, std::size_t cipherSize, ByteView rgbKey, ByteView rgbIV,
                                 std::size_t& plainSize);

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding), no line breaks.
std::string Base64Encode(ByteView bytes);
// Absent when the text is not Base64; blanks (space, tab, CR, LF) are skipped.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace Util
