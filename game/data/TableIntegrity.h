#pragma once
// The integrity values of the data-table files, shared by the game's loader and the
// offline table packer: both must compute them with these functions, or every table
// fails its check at start-up.
//
// The check detects damaged or edited files; it is unkeyed and so no protection against
// someone who rebuilds a file on purpose.

#include <cstdint>
#include <string>
#include <string_view>

namespace TableIntegrity {

// A 32-bit hash over the UTF-16 code units of the stored (Base64) text, made to run at
// the speed the text is read: the units are taken four at a time as 64-bit words (their
// UTF-16LE bytes read little-endian; the last word is padded with zero units), word k
// goes to lane k % 4, each lane folds its words in as h = rotl((h ^ word) * M, 27), and
// the lanes and the unit count are folded into one value at the end. Every step of a lane
// is a bijection of its state, so a change in one word always changes that lane; the
// lanes do not wait on each other's multiplies.
std::int32_t Hash(std::u16string_view storedText);
// The same over the UTF-16 units of a UTF-8 text (a stored text is ASCII, whose bytes
// are its units; any other byte makes it go the long way through UTF-16).
std::int32_t Hash(std::string_view storedText);

// A record name as the checker's list holds it: each UTF-16 unit u becomes u ^ code,
// except where that would be a surrogate unit (0xD800..0xDFFF) or no code point at all,
// where u stays; a result above 0xFFFF is written as a surrogate pair.
std::u16string MaskName(std::u16string_view name, std::int32_t code);
std::int32_t MaskCode(std::int32_t value, std::int32_t code);

}  // namespace TableIntegrity
