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

// FNV-1a, 32 bits, over the UTF-16 code units of the stored (Base64) text: each unit is
// folded in whole (h ^= unit; h *= 16777619), starting from 2166136261.
std::int32_t Hash(std::u16string_view storedText);
// The same over the UTF-16 units of a UTF-8 text.
std::int32_t Hash(std::string_view storedText);
// The hash in steps: kHashStart, folded over a text's ASCII prefix byte by byte (as
// Util::Base64DecodeInPlace does), then HashRest over the rest gives Hash of the whole.
inline constexpr std::uint32_t kHashStart = 2166136261u;
std::int32_t HashRest(std::uint32_t state, std::string_view rest);

// A record name as the checker's list holds it: each UTF-16 unit u becomes u ^ code,
// except where that would be a surrogate unit (0xD800..0xDFFF) or no code point at all,
// where u stays; a result above 0xFFFF is written as a surrogate pair.
std::u16string MaskName(std::u16string_view name, std::int32_t code);
std::int32_t MaskCode(std::int32_t value, std::int32_t code);

}  // namespace TableIntegrity
