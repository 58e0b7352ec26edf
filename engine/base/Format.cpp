/*
 * Writes values as text under standard ("F2"), custom ("#,##0.0") and composite ("{0,8:F2}")
 * formats. A composite string is scanned into literals and items, and AppendValue picks a writer
 * by the argument's kind. Numbers first become decimal digits with a scale, so rounding and layout
 * work on text digits and not on binary values. A writer that returns false has appended nothing,
 * which lets callers log the problem and put a fallback in its place.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"
#include "engine/base/Utf.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. The digits have no leading
// or trailing zeros; zero has none. `precision` is the default significant-digit count of
// the value's type for the general format.
struct Number {
    // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1. The extra byte in the
    // array is for the terminator.
    static constexpr int kCapacity = 32;
    char digits[kCapacity + 1] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;
    int precision = 0;

    // Reading past the end gives '\0', which compares below '5', so rounding at a missing digit
    // goes down.
    char Digit(int i) const { return i < count ? digits[i] : '\0'; }
    bool IsZero() const { return count == 0; }
};

void TrimTrailingZeros(Number& number) {
    while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
    number.digits[number.count] = '\0';
    // Zero has a single form, no digits and scale 0, so the layout code doesn't meet a leftover
    // exponent.
    if (number.count == 0) number.scale = 0;
}

// Keeps `pos` significant digits, rounding the decimal text half away from zero; a
// number that rounds to zero loses its sign.
void RoundNumber(Number& number, int pos) {
    // A pos of 0 can still round up: 0.6 to no decimals has scale 0, so pos is 0 and the digit 6
    // turns the value into 1. With a negative pos the result is zero.
    int i = 0;
    while (i < pos && i < number.count) ++i;
    if (i == pos && number.Digit(i) >= '5') {
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the value becomes the next power
            // of ten: 9.96 to two digits turns into "1" with scale 2, which is 10.
            ++number.scale;
            number.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
    number.count = i;
    number.digits[i] = '\0';
}

// The digits and exponent of `text`, a number written by to_chars in scientific form.
Number ParseScientific(const char* text, const char* end, bool negative, int precision) {
    Number number;
    number.precision = precision;
    number.negative = negative;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        // The point is skipped, and digits past the capacity are dropped without rounding, which
        // keeps the leading digits of a long exact expansion true.
        if (*p >= '0' && *p <= '9' && number.count < Number::kCapacity) number.digits[number.count++] = *p;
    }
    int exponent = 0;
    if (p < end) {
        const char* q = p + 1;
        // from_chars doesn't accept a leading plus.
        if (*q == '+') ++q;
        std::from_chars(q, end, exponent);
    }
    // The text has one digit before the point but Number has none, hence the added 1: "1.5e+03"
    // becomes "15" with scale 4.
    number.scale = exponent + 1;
    return number;
}

// Brings the value to `significant` digits, rounding its exact decimal expansion half
// away from zero (to_chars alone would send an exact tie to the even digit).
Number FromDouble(double value, int significant, int precision) {
    const bool negative = std::signbit(value);
    if (value == 0) {
        Number zero;
        zero.precision = precision;
        zero.negative = negative;
        return zero;
    }
    const double magnitude = std::fabs(value);
    // One digit more than kept, correctly rounded: unless that digit is a 5 it rounds the
    // same way the exact expansion does.
    char text[64];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, significant).ptr;
    Number number = ParseScientific(text, end, negative, precision);
    // 2.4999999 brought to one digit first reads "2.5", and rounding that would give 3. The exact
    // digits show a 4 after the 2 and give 2, while a true 2.5 still shows its 5 and becomes 3.
    if (number.Digit(significant) == '5') {
        // A possible tie: decide on the exact expansion, which never has more than 767
        // significant digits for a double.
        char exact[800];
        end = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 770).ptr;
        number = ParseScientific(exact, end, negative, precision);
        // The digits past the kept one and the next only matter through that next digit.
    }
    RoundNumber(number, significant);
    return number;
}

Number FromInteger(std::uint64_t magnitude, bool negative, int precision) {
    Number number;
    number.precision = precision;
    number.negative = negative;
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    if (magnitude == 0) return number;
    number.count = static_cast<int>(end - text);
    std::memcpy(number.digits, text, number.count);
    // Taken before trimming, so that trailing zeros still count: 1200 becomes "12" with scale 4.
    number.scale = number.count;
    TrimTrailingZeros(number);
    return number;
}

// Tests whether shortened digits read back as the same value. When they round up past the largest
// double, from_chars leaves value at 0, so the test fails and more digits are used.
double ToDouble(const Number& number) {
    if (number.IsZero()) return 0;
    char text[Number::kCapacity + 16];
    char* out = text;
    *out++ = '.';
    std::memcpy(out, number.digits, number.count);
    out += number.count;
    *out++ = 'e';
    out = std::to_chars(out, text + sizeof text, number.scale).ptr;
    double value = 0;
    std::from_chars(text, out, value);
    return number.negative ? -value : value;
}

void AppendRepeated(std::string& out, char c, int count) {
    // Callers pass a width minus a length, which is negative when no padding is needed.
    if (count > 0) out.append(static_cast<std::size_t>(count), c);
}

void AppendExponent(std::string& out, int value, char symbol, int min_digits, bool positive_sign) {
    out.push_back(symbol);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positive_sign) {
        out.push_back('+');
    }
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Pads on the left, so 5 with three digits becomes "005"; an exponent longer than min_digits
    // is written whole.
    AppendRepeated(out, '0', min_digits - static_cast<int>(end - text));
    out.append(text, end);
}

// Integer digits (with "," every three when grouped), then `decimals` fraction digits.
void AppendFixed(std::string& out, const Number& number, int decimals, bool grouped) {
    int pos = number.scale;
    int di = 0;
    if (pos > 0) {
        for (int remaining = pos; remaining > 0; --remaining) {
            // Trimmed zeros are written back here, as for 1200, which is stored as "12". A comma
            // follows when the count of integer digits still to come is a multiple of three, so
            // 1234567 gets one after the 1 and one after the 4.
            out.push_back(di < number.count ? number.digits[di++] : '0');
            if (grouped && remaining > 1 && (remaining - 1) % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // A negative scale means zeros between the point and the first digit: 0.05 has one. They
        // use up decimals, hence the limit.
        if (pos < 0) {
            const int zeros = std::min(-pos, decimals);
            AppendRepeated(out, '0', zeros);
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out.push_back(di < number.count ? number.digits[di++] : '0');
    }
}

void AppendScientific(std::string& out, const Number& number, int digits, char symbol) {
    int di = 0;
    out.push_back(di < number.count ? number.digits[di++] : '0');
    if (digits != 1) {
        out.push_back('.');
        for (int i = 1; i < digits; ++i) out.push_back(di < number.count ? number.digits[di++] : '0');
    }
    // One digit stands before the point, so the exponent is one less than the scale: 1234.5 under
    // "E" gives "1.234500E+003". Zero has no digits, and its exponent is fixed at 0.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, symbol, 3, true);
}

void AppendGeneral(std::string& out, const Number& number, int max_digits, char symbol) {
    int pos = number.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and is written out, while 0.00001 has scale -4 and becomes "1E-05". More
    // integer digits than max_digits also lead to the exponent form: 12345 under "G3" gives
    // "1.23E+04".
    if (pos > max_digits || pos < -3) {
        pos = 1;
        scientific = true;
    }
    int di = 0;
    if (pos > 0) {
        do {
            out.push_back(di < number.count ? number.digits[di++] : '0');
        } while (--pos > 0);
    } else {
        out.push_back('0');
    }
    if (di < number.count || pos < 0) {
        out.push_back('.');
        AppendRepeated(out, '0', -pos);
        out.append(number.digits + di, number.digits + number.count);
    }
    if (scientific) AppendExponent(out, number.scale - 1, symbol, 2, true);
}

// The standard formats shared by integers and floats; false for an unknown letter.
bool AppendStandard(std::string& out, Number number, char letter, int precision) {
    // The number is a copy because the cases round it. Rounding comes before the sign is written,
    // so -0.001 under "F2" gives "0.00" and not "-0.00".
    switch (letter) {
        case 'E': case 'e': {
            const int digits = (precision < 0 ? 6 : precision) + 1;
            RoundNumber(number, digits);
            if (number.negative) out.push_back('-');
            AppendScientific(out, number, digits, letter);
            return true;
        }
        case 'F': case 'f':
        case 'N': case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            // The integer digits plus the decimals are the significant digits to keep: 123.456
            // under "F2" keeps 3 + 2 and gives "123.46".
            RoundNumber(number, number.scale + decimals);
            if (number.negative) out.push_back('-');
            AppendFixed(out, number, decimals, letter == 'N' || letter == 'n');
            return true;
        }
        case 'G': case 'g': {
            // Both a missing precision and 0 select the type's default.
            const int digits = precision < 1 ? number.precision : precision;
            RoundNumber(number, digits);
            if (number.negative) out.push_back('-');
            AppendGeneral(out, number, digits, letter == 'G' ? 'E' : 'e');
            return true;
        }
        case 'P': case 'p': {
            const int decimals = precision < 0 ? 2 : precision;
            // Multiplies by 100 without arithmetic: 0.1234 becomes "12.34 %". Zero must keep scale
            // 0, or AppendFixed would write "00" before the point.
            if (!number.IsZero()) number.scale += 2;
            RoundNumber(number, number.scale + decimals);
            if (number.negative) out.push_back('-');
            AppendFixed(out, number, decimals, true);
            out.append(" %");
            return true;
        }
        default:
            return false;
    }
}

// ---- custom numeric formats ----------------------------------------------------------

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Start of section `section` (0 positive, 1 negative, 2 zero); an empty or missing
// section falls back to the first.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A semicolon inside quotes or after a backslash is text. SectionEnd skips these in the
        // same way, and the two must agree.
        if (c == '\'' || c == '"') {
            while (++i < format.size() && format[i] != c) {}
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            if (--section != 0) continue;
            // In "0;;zero" the negative section is empty, so -5 uses the first one and keeps its
            // minus sign.
            if (i + 1 < format.size() && format[i + 1] != ';') return i + 1;
            return 0;
        }
    }
    return 0;
}

std::size_t SectionEnd(std::string_view format, std::size_t start) {
    for (std::size_t i = start; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            while (++i < format.size() && format[i] != c) {}
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            return i;
        }
    }
    return format.size();
}

void AppendCustom(std::string& out, Number number, std::string_view format) {
    constexpr int kNone = std::numeric_limits<int>::max();
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    std::string_view body;
    int digit_count = 0, decimal_pos = -1, first_digit = kNone, last_digit = 0, scale_adjust = 0;
    bool scientific = false, thousand_seps = false;
    // Reads the chosen section without writing, to count its places and round the number. It runs
    // a second time only when rounding gives zero and a separate zero section exists: 0.001 under
    // "0.0;-0.0;zero" ends as "zero".
    for (;;) {
        body = format.substr(section, SectionEnd(format, section) - section);
        digit_count = 0;
        decimal_pos = -1;
        first_digit = kNone;
        last_digit = 0;
        scale_adjust = 0;
        scientific = false;
        thousand_seps = false;
        int thousand_pos = -1, thousand_count = 0;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const char c = body[i];
            switch (c) {
                case '#': ++digit_count; break;
                case '0':
                    // first_digit and last_digit mark the first and last '0' in the section; the
                    // places between them are filled with zeros where the number has no digits.
                    if (first_digit == kNone) first_digit = digit_count;
                    ++digit_count;
                    last_digit = digit_count;
                    break;
                case '.':
                    if (decimal_pos < 0) decimal_pos = digit_count;
                    break;
                case ',':
                    if (digit_count > 0 && decimal_pos < 0) {
                        if (thousand_pos >= 0) {
                            // A comma run directly before the point or the end divides by 1000 per
                            // comma, while one between places turns grouping on. "#,##0,," does
                            // both: 1234567890 has its scale lowered by 6 and prints "1,235".
                            if (thousand_pos == digit_count) {
                                ++thousand_count;
                                break;
                            }
                            thousand_seps = true;
                        }
                        thousand_pos = digit_count;
                        thousand_count = 1;
                    }
                    break;
                case '%': scale_adjust += 2; break;
                case '\'': case '"':
                    while (++i < body.size() && body[i] != c) {}
                    break;
                case '\\': ++i; break;
                case 'E': case 'e':
                    // An 'E' counts as an exponent only when a zero follows, with or without a
                    // sign between. Its zeros are skipped here so that they aren't counted as
                    // digit places.
                    if ((i + 1 < body.size() && body[i + 1] == '0') ||
                        (i + 2 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-') && body[i + 2] == '0')) {
                        ++i;
                        while (i + 1 < body.size() && body[i + 1] == '0') ++i;
                        scientific = true;
                    }
                    break;
                default:
                    if (body.substr(i).starts_with(kPerMille)) {
                        scale_adjust += 3;
                        i += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        if (decimal_pos < 0) decimal_pos = digit_count;
        if (thousand_pos >= 0) {
            if (thousand_pos == decimal_pos) {
                scale_adjust -= thousand_count * 3;
            } else {
                thousand_seps = true;
            }
        }
        if (!number.IsZero()) {
            number.scale += scale_adjust;
            // A scientific format fills all its places. Otherwise the integer digits are kept
            // along with the fraction places: 1234.567 under "0.00" keeps 4 + 3 - 1 = 6 digits and
            // prints "1234.57".
            const int pos = scientific ? digit_count : number.scale + digit_count - decimal_pos;
            RoundNumber(number, pos);
            if (number.IsZero()) {
                const std::size_t zero_section = FindSection(format, 2);
                if (zero_section != section) {
                    section = zero_section;
                    continue;
                }
            }
        } else {
            number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are measured from the point: "#00.0#" gives first_digit 2, the integer places
    // that must show, and last_digit -1, the fraction places that must show, counted negatively.
    first_digit = first_digit < decimal_pos ? decimal_pos - first_digit : 0;
    last_digit = last_digit > decimal_pos ? decimal_pos - last_digit : 0;
    int dig_pos, adjust;
    if (scientific) {
        dig_pos = decimal_pos;
        adjust = 0;
    } else {
        // dig_pos is the place of the next digit, 1 for the units and 0 for the first decimal. A
        // positive adjust is the number of integer digits without a place; a negative one is the
        // number of places the digits don't reach.
        dig_pos = std::max(number.scale, decimal_pos);
        adjust = number.scale - decimal_pos;
    }
    const bool first_section = section == 0;
    // A negative section brings its own sign, so -5 under "0;(0)" prints "(5)".
    if (number.negative && first_section) out.push_back('-');

    int di = 0;
    const auto next_digit = [&]() -> char { return di < number.count ? number.digits[di] : '\0'; };
    const auto separator_after = [&](int pos) {
        if (thousand_seps && pos > 1 && (pos - 1) % 3 == 0) out.push_back(',');
    };
    bool decimal_written = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // 1234 under "0" has adjust 3: 123 goes out here and the place itself takes the 4.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // The number has more integer digits than the format has places: all of
            // them go before the first place.
            while (adjust > 0) {
                const char d = next_digit();
                out.push_back(d != '\0' ? d : '0');
                if (d != '\0') ++di;
                separator_after(dig_pos);
                --dig_pos;
                --adjust;
            }
        }
        switch (c) {
            case '#': case '0': {
                char d;
                // Places left of the number show '0' only from the first required place on: 5
                // under "#00" gives "05". Past the point dig_pos is 0 or less, so the zeros that
                // lead a fraction are written even for '#'.
                if (adjust < 0) {
                    ++adjust;
                    d = dig_pos <= first_digit ? '0' : '\0';
                } else if (next_digit() != '\0') {
                    d = next_digit();
                    ++di;
                } else {
                    // The digits have run out. Trimmed integer zeros are restored and required
                    // decimals filled, while an optional place stays empty: 1.5 under "0.0##"
                    // gives "1.5".
                    d = dig_pos > last_digit ? '0' : '\0';
                }
                if (d != '\0') {
                    out.push_back(d);
                    separator_after(dig_pos);
                }
                --dig_pos;
                break;
            }
            case '.':
                if (dig_pos != 0 || decimal_written) break;
                // The point is dropped when no decimal would follow it: 5 under "0.##" gives "5".
                if (last_digit < 0 || (decimal_pos < digit_count && next_digit() != '\0')) {
                    out.push_back('.');
                    decimal_written = true;
                }
                break;
            // Commas had their effect when the section was read; separator_after writes the
            // groups.
            case ',': break;
            case '%': out.push_back('%'); break;
            case '\'': case '"':
                while (++i < body.size() && body[i] != c) out.push_back(body[i]);
                break;
            case '\\':
                if (i + 1 < body.size()) out.push_back(body[++i]);
                break;
            case 'E': case 'e': {
                bool positive_sign = false;
                int min_digits = 0;
                if (scientific) {
                    std::size_t j = i + 1;
                    if (j < body.size() && body[j] == '0') {
                        ++min_digits;
                    } else if (j + 1 < body.size() && body[j] == '+' && body[j + 1] == '0') {
                        positive_sign = true;
                    } else if (j + 1 < body.size() && body[j] == '-' && body[j + 1] == '0') {
                    } else {
                        out.push_back(c);
                        break;
                    }
                    while (j + 1 < body.size() && body[j + 1] == '0') {
                        ++j;
                        ++min_digits;
                    }
                    i = j;
                    // The places before the point take that many digits, so the exponent shrinks
                    // by their count: 12345 under "0.0E+00" gives 5 - 1 = 4 and prints "1.2E+04".
                    AppendExponent(out, number.IsZero() ? 0 : number.scale - decimal_pos, c,
                                   std::min(min_digits, 10), positive_sign);
                    // A further exponent part in the same section is then printed as text.
                    scientific = false;
                } else {
                    out.push_back(c);
                    if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) out.push_back(body[++i]);
                    while (i + 1 < body.size() && body[i + 1] == '0') out.push_back(body[++i]);
                }
                break;
            }
            default:
                if (body.substr(i).starts_with(kPerMille)) {
                    out.append(kPerMille);
                    i += kPerMille.size() - 1;
                } else {
                    out.push_back(c);
                }
                break;
        }
    }
}

// ---- format strings ---------------------------------------------------------------------

// A standard format is one letter and at most two digits; anything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    std::size_t i = 1;
    int n = -1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        n = format[i++] - '0';
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            n = n * 10 + format[i++] - '0';
            // Stops at a two-digit number, so "F123" has a digit left over and is taken as custom.
            // Leading zeros pass: "F005" means 5.
            if (n >= 10) break;
        }
    }
    if (i != format.size()) return false;
    letter = c;
    precision = n;
    return true;
}

bool AppendFloat(std::string& out, double value, bool single, std::string_view format) {
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    // The decimal digits a float or a double holds reliably. Custom formats round to this count,
    // which hides binary noise such as the tail of 0.1 + 0.2.
    const int base = single ? 7 : 15;
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) {
        AppendCustom(out, FromDouble(value, base, base), format);
        return true;
    }
    int significant = base;
    switch (letter) {
        case 'R': case 'r': {
            Number number = FromDouble(value, base, base);
            const bool round_trips = single ? static_cast<float>(ToDouble(number)) == static_cast<float>(value)
                                            : ToDouble(number) == value;
            // 9 or 17 digits are enough to restore a float or a double. As a double, 0.1 passes
            // the test and stays "0.1", while 0.1 + 0.2 fails it and becomes
            // "0.30000000000000004". The count is also passed as the number's precision, because
            // "G" without a precision of its own uses that.
            if (!round_trips) number = FromDouble(value, single ? 9 : 17, single ? 9 : 17);
            return AppendStandard(out, number, letter == 'R' ? 'G' : 'g', -1);
        }
        case 'E': case 'e':
            // "E" shows one digit more than its precision, so the limit is one lower than for "G"
            // below.
            if (precision > (single ? 6 : 14)) significant = single ? 9 : 17;
            break;
        case 'G': case 'g':
            if (precision > base) significant = single ? 9 : 17;
            break;
        // These letters apply to integers, so the caller gets a refusal.
        case 'D': case 'd': case 'X': case 'x':
            return false;
        default:
            break;
    }
    return AppendStandard(out, FromDouble(value, significant, base), letter, precision);
}

// `bits` is the value's two's complement for "X"; `type_precision` the digit count of its type.
bool AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                   int type_precision, std::string_view format) {
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) {
        AppendCustom(out, FromInteger(magnitude, negative, type_precision), format);
        return true;
    }
    char text[24];
    switch (letter) {
        case 'D': case 'd': {
            const auto end = std::to_chars(text, text + sizeof text, magnitude).ptr;
            if (negative) out.push_back('-');
            // The sign isn't counted in the width: -42 under "D5" gives "-00042".
            AppendRepeated(out, '0', precision - static_cast<int>(end - text));
            out.append(text, end);
            return true;
        }
        case 'X': case 'x': {
            // Hexadecimal shows the bit pattern and no sign, so an Int32 of -1 gives "ffffffff"
            // under "x".
            auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
            if (letter == 'X')
                for (char* p = text; p < end; ++p)
                    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
            AppendRepeated(out, '0', precision - static_cast<int>(end - text));
            out.append(text, end);
            return true;
        }
        default:
            return AppendStandard(out, FromInteger(magnitude, negative, type_precision), letter, precision);
    }
}

void AppendTwo(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

bool AppendDate(std::string& out, const DateTime& date, std::string_view format) {
    // Dates have one layout, month/day/year and a 24-hour time. The year is written in two halves,
    // so year 5 becomes "0005".
    if (!format.empty() && format != "G") return false;
    AppendTwo(out, date.Month());
    out.push_back('/');
    AppendTwo(out, date.Day());
    out.push_back('/');
    const int year = date.Year();
    AppendTwo(out, year / 100);
    AppendTwo(out, year % 100);
    out.push_back(' ');
    AppendTwo(out, date.Hour());
    out.push_back(':');
    AppendTwo(out, date.Minute());
    out.push_back(':');
    AppendTwo(out, date.Second());
    return true;
}

void ReportBadFormat(std::string_view format, std::string_view problem) {
    // The key holds the format alone, so different problems with one format share it.
    std::string key = "Format:";
    key.append(format);
    Log::Once(LogLevel::Warning, key, std::string(problem) + " in format \"" + std::string(format) + "\"");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One item "{index[,alignment][:format]}" starting at format[start] == '{'. Fills in its
// parts and the position after its closing brace; false when it is malformed.
struct Item {
    std::size_t index = 0;
    std::size_t width = 0;
    bool left = false;
    std::string spec;  // the format text with "{{" and "}}" undone
    std::size_t end = 0;
};

bool ParseItem(std::string_view format, std::size_t start, Item& item) {
    std::size_t pos = start + 1;
    const std::size_t n = format.size();
    if (pos >= n || !IsDigit(format[pos])) return false;
    item.index = 0;
    while (pos < n && IsDigit(format[pos])) {
        // The value stops growing once past the limit, so a long run of digits can't overflow it,
        // yet the digits are still consumed. The width is read in the same way.
        if (item.index <= kMaxFormatIndex) item.index = item.index * 10 + static_cast<std::size_t>(format[pos] - '0');
        ++pos;
    }
    item.index = std::min(item.index, kMaxFormatIndex + 1);
    while (pos < n && format[pos] == ' ') ++pos;
    if (pos < n && format[pos] == ',') {
        ++pos;
        while (pos < n && format[pos] == ' ') ++pos;
        if (pos < n && format[pos] == '-') {
            item.left = true;
            ++pos;
        }
        if (pos >= n || !IsDigit(format[pos])) return false;
        while (pos < n && IsDigit(format[pos])) {
            if (item.width <= kMaxFormatOutput) item.width = item.width * 10 + static_cast<std::size_t>(format[pos] - '0');
            ++pos;
        }
        while (pos < n && format[pos] == ' ') ++pos;
    }
    if (pos < n && format[pos] == ':') {
        ++pos;
        for (;;) {
            if (pos >= n) return false;
            const char c = format[pos++];
            if (c == '{') {
                if (pos < n && format[pos] == '{') {
                    ++pos;
                } else {
                    return false;
                }
            } else if (c == '}') {
                // Pairs are matched from the left, so "{0:F2}}}" has the spec "F2}" and ends at
                // the third closing brace. A single '}' is handed back for the check after the
                // loop.
                if (pos < n && format[pos] == '}') {
                    ++pos;
                } else {
                    --pos;
                    break;
                }
            }
            item.spec.push_back(c);
        }
    }
    if (pos >= n || format[pos] != '}') return false;
    item.end = pos + 1;
    return true;
}

}  // namespace

bool AppendValue(std::string& out, const FormatArg& value, std::string_view format) {
    switch (value.kind_) {
        case FormatArg::Kind::Int32:
            // Negated as unsigned, because the smallest Int64 has no positive counterpart in its
            // own type. The bits of an Int32 are cut to 32; otherwise -1 would print 16
            // hexadecimal digits.
            return AppendInteger(out, value.signed_ < 0 ? 0 - static_cast<std::uint64_t>(value.signed_) : value.signed_,
                                 value.signed_ < 0, static_cast<std::uint32_t>(value.signed_), 10, format);
        case FormatArg::Kind::Int64:
            return AppendInteger(out, value.signed_ < 0 ? 0 - static_cast<std::uint64_t>(value.signed_) : value.signed_,
                                 value.signed_ < 0, static_cast<std::uint64_t>(value.signed_), 19, format);
        case FormatArg::Kind::UInt32:
            return AppendInteger(out, value.unsigned_, false, value.unsigned_, 10, format);
        case FormatArg::Kind::UInt64:
            return AppendInteger(out, value.unsigned_, false, value.unsigned_, 20, format);
        case FormatArg::Kind::Single:
            return AppendFloat(out, value.single_, true, format);
        case FormatArg::Kind::Double:
            return AppendFloat(out, value.double_, false, format);
        // Bool, Char and Text ignore the format.
        case FormatArg::Kind::Bool:
            out.append(value.signed_ ? "True" : "False");
            return true;
        case FormatArg::Kind::Char:
            Utf::Append(out, static_cast<char32_t>(value.unsigned_));
            return true;
        case FormatArg::Kind::Text:
            out.append(value.text_);
            return true;
        case FormatArg::Kind::Date:
            return AppendDate(out, DateTime(value.signed_, value.date_kind_), format);
    }
    return false;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    if (!AppendValue(out, value, format)) {
        ReportBadFormat(format, "format that does not apply to its value");
        // An empty format is accepted by every kind handled in AppendValue, so this second call
        // writes the default form.
        AppendValue(out, value, {});
    }
    return out;
}

namespace {

// Walks `format` as composite formatting reads it: `literal` gets each run of plain text
// (with "{{" and "}}" undone), `item` each well-formed item with the text it was written
// as; a malformed item or a lone brace is passed on as literal text (and logged when
// `report` is set).
template <typename Literal, typename OnItem>
void ScanFormat(std::string_view format, bool report, Literal literal, OnItem item) {
    const std::size_t n = format.size();
    std::size_t pos = 0;
    Item parsed;
    // Each branch moves pos forward, so the loop ends whatever the text holds.
    while (pos < n) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < n && format[pos + 1] == '}') {
                pos += 2;
            } else {
                if (report) ReportBadFormat(format, "lone '}'");
                ++pos;
            }
            literal(std::string_view("}"));
            continue;
        }
        if (c != '{') {
            const std::size_t next = format.find_first_of("{}", pos);
            const std::size_t stop = next == std::string_view::npos ? n : next;
            literal(format.substr(pos, stop - pos));
            pos = stop;
            continue;
        }
        if (pos + 1 < n && format[pos + 1] == '{') {
            literal(std::string_view("{"));
            pos += 2;
            continue;
        }
        // Cleared for each item, since ParseItem doesn't reset the width, the side or the spec.
        parsed = Item{};
        if (!ParseItem(format, pos, parsed)) {
            if (report) ReportBadFormat(format, "malformed format item");
            literal(std::string_view("{"));
            // Scanning resumes right behind the brace, so the rest is read as ordinary text: "{x}"
            // comes out as "{", "x" and a lone "}", unchanged as a whole.
            ++pos;
            continue;
        }
        const std::string_view written = format.substr(pos, parsed.end - pos);
        pos = parsed.end;
        item(parsed, written);
    }
}

}  // namespace

std::vector<std::size_t> FormatItemIndexes(std::string_view format) {
    std::vector<std::size_t> indexes;
    // Runs without logging and keeps order and duplicates: "{1} {0} {1}" gives 1, 0, 1.
    ScanFormat(format, false, [](std::string_view) {}, [&](const Item& item, std::string_view) {
        indexes.push_back(item.index);
    });
    return indexes;
}

void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // The limit applies to what this call adds, not to text already in out.
    const std::size_t start = out.size();
    bool capped = false;
    ScanFormat(format, true, [&](std::string_view text) { out.append(text); }, [&](const Item& item, std::string_view written) {
        if (item.index >= args.size()) {
            ReportBadFormat(format, "format item without an argument");
            out.append(written);
            return;
        }
        const std::size_t begin = out.size();
        if (!AppendValue(out, args[item.index], item.spec)) {
            ReportBadFormat(format, "format that does not apply to its argument");
            out.append(written);
            return;
        }
        std::size_t pad = 0;
        if (item.width > 0) {
            // Width is counted in code points and not bytes, so a letter of several bytes takes
            // one column. 42 under "{0,6}" gets four spaces.
            const std::size_t length = Utf::CodePointCount(std::string_view(out).substr(begin));
            if (item.width > length) pad = item.width - length;
        }
        // Tested before the padding is inserted, so a huge width never allocates. Once one item
        // has gone past the limit, later items that have an argument stay as written too, even
        // short ones.
        if (capped || out.size() + pad - start > kMaxFormatOutput) {
            // Past the limit the item stays as written, so no text can exhaust memory.
            if (!capped) ReportBadFormat(format, "output past the limit of one formatting call");
            capped = true;
            out.resize(begin);
            out.append(written);
            return;
        }
        if (pad > 0) {
            if (item.left) {
                out.append(pad, ' ');
            } else {
                // Inserting at begin pushes the value to the right and leaves the text before it
                // alone.
                out.insert(begin, pad, ' ');
            }
        }
    });
}

}  // namespace engine
