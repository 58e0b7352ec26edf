#include "engine/base/NumberParse.h"

#include "engine/base/Utf.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// The platform keeps at most this many significant digits of a parsed number; later
// digits only move the decimal point.
constexpr int kMaxDigits = 50;
constexpr std::string_view kCurrencySign = "\xC2\xA4";

// A parsed number: value = 0.d1d2d3... x 10^scale, digits without leading or trailing
// zeros (empty for zero).
struct ScannedNumber {
    std::array<char, kMaxDigits> digits{};
    int count = 0;
    int scale = 0;
    bool negative = false;
};

bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Next() { ++pos_; }
    bool Match(std::string_view token) {
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    std::size_t Pos() const { return pos_; }
    void Seek(std::size_t pos) { pos_ = pos; }
    bool RestIsNul() const {
        for (std::size_t i = pos_; i < text_.size(); ++i)
            if (text_[i] != '\0') return false;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<ScannedNumber> Scan(std::string_view text, NumberStyles styles) {
    enum : unsigned { kSign = 1, kParens = 2, kDigits = 4, kNonZero = 8, kDecimal = 16, kCurrency = 32 };
    const auto allows = [styles](NumberStyles flag) { return HasStyle(styles, flag); };
    ScannedNumber number;
    unsigned state = 0;
    Scanner in(text);

    // Leading part: white space, one sign or an opening parenthesis, the currency sign.
    // White space after the sign is allowed only once a currency sign was seen.
    while (!in.AtEnd()) {
        const char c = in.Peek();
        const bool white_ok = allows(NumberStyles::AllowLeadingWhite) &&
                              (!(state & kSign) || (state & kCurrency));
        if (IsNumberWhite(c) && white_ok) {
            in.Next();
        } else if (allows(NumberStyles::AllowLeadingSign) && !(state & kSign) && (c == '+' || c == '-')) {
            state |= kSign;
            number.negative = c == '-';
            in.Next();
        } else if (c == '(' && allows(NumberStyles::AllowParentheses) && !(state & kSign)) {
            state |= kSign | kParens;
            number.negative = true;
            in.Next();
        } else if (allows(NumberStyles::AllowCurrencySymbol) && !(state & kCurrency) && in.Match(kCurrencySign)) {
            state |= kCurrency;
        } else {
            break;
        }
    }

    // Digits, the decimal point and group separators (only after a digit and before the point).
    int stored = 0;
    int last_nonzero = 0;
    while (!in.AtEnd()) {
        const char c = in.Peek();
        if (IsDigit(c)) {
            state |= kDigits;
            if (c != '0' || (state & kNonZero)) {
                if (stored < kMaxDigits) {
                    number.digits[stored++] = c;
                    if (c != '0') last_nonzero = stored;
                }
                if (!(state & kDecimal)) ++number.scale;
                state |= kNonZero;
            } else if (state & kDecimal) {
                --number.scale;
            }
            in.Next();
        } else if (allows(NumberStyles::AllowDecimalPoint) && !(state & kDecimal) && c == '.') {
            state |= kDecimal;
            in.Next();
        } else if (allows(NumberStyles::AllowThousands) && (state & kDigits) && !(state & kDecimal) && c == ',') {
            in.Next();
        } else {
            break;
        }
    }
    number.count = last_nonzero;
    if (!(state & kDigits)) return std::nullopt;

    // Exponent: when no digit follows "e" and its sign, the "e" is not part of the number.
    if (allows(NumberStyles::AllowExponent) && (in.Peek() == 'e' || in.Peek() == 'E')) {
        const std::size_t mark = in.Pos();
        in.Next();
        bool negative_exponent = false;
        if (in.Peek() == '+') {
            in.Next();
        } else if (in.Peek() == '-') {
            in.Next();
            negative_exponent = true;
        }
        if (IsDigit(in.Peek())) {
            int exponent = 0;
            while (IsDigit(in.Peek())) {
                if (exponent <= 1000) exponent = exponent * 10 + (in.Peek() - '0');
                in.Next();
            }
            if (exponent > 1000) exponent = 9999;
            number.scale += negative_exponent ? -exponent : exponent;
        } else {
            in.Seek(mark);
        }
    }

    // Trailing part: white space, one sign if none came before, the closing parenthesis,
    // the currency sign.
    while (!in.AtEnd()) {
        const char c = in.Peek();
        if (IsNumberWhite(c) && allows(NumberStyles::AllowTrailingWhite)) {
            in.Next();
        } else if (allows(NumberStyles::AllowTrailingSign) && !(state & kSign) && (c == '+' || c == '-')) {
            state |= kSign;
            number.negative = c == '-';
            in.Next();
        } else if (c == ')' && (state & kParens)) {
            state &= ~static_cast<unsigned>(kParens);
            in.Next();
        } else if (allows(NumberStyles::AllowCurrencySymbol) && !(state & kCurrency) && in.Match(kCurrencySign)) {
            state |= kCurrency;
        } else {
            break;
        }
    }
    if ((state & kParens) || !in.RestIsNul()) return std::nullopt;
    if (number.count == 0) {
        number.scale = 0;
        number.negative = false;
    }
    return number;
}

template <typename T>
std::optional<T> ToInteger(const ScannedNumber& number) {
    constexpr int kPrecision = std::numeric_limits<T>::digits10 + 1;
    if (number.count == 0) return T{0};
    if (number.scale > kPrecision || number.scale < number.count) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    U magnitude = 0;
    const U limit = number.negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    for (int i = 0; i < number.scale; ++i) {
        const U digit = i < number.count ? U(number.digits[i] - '0') : 0;
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (number.negative) return static_cast<T>(U(0) - magnitude);
    return static_cast<T>(magnitude);
}

// Converts with correct rounding; a value beyond the double range fails.
std::optional<double> ToDouble(const ScannedNumber& number) {
    if (number.count == 0) return 0.0;
    std::array<char, kMaxDigits + 16> text{};
    char* out = text.data();
    if (number.negative) *out++ = '-';
    *out++ = '.';
    for (int i = 0; i < number.count; ++i) *out++ = number.digits[i];
    *out++ = 'e';
    out = std::to_chars(out, text.data() + text.size(), number.scale).ptr;
    double value = 0;
    const auto result = std::from_chars(text.data(), out, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (number.scale > 0) return std::nullopt;
        return 0.0;
    }
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

// White space in the general sense and NUL characters removed from both ends.
std::string_view TrimWhiteAndNul(std::string_view text) {
    for (;;) {
        const std::string_view trimmed = Utf::Trim(text);
        std::size_t begin = 0, end = trimmed.size();
        while (begin < end && trimmed[begin] == '\0') ++begin;
        while (end > begin && trimmed[end - 1] == '\0') --end;
        if (end - begin == text.size()) return text;
        text = trimmed.substr(begin, end - begin);
    }
}

std::optional<double> SpecialValue(std::string_view text) {
    const std::string_view word = Utf::Trim(text);
    if (word == "Infinity") return std::numeric_limits<double>::infinity();
    if (word == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (word == "NaN") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// 10^0 to 10^15, each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The form nearly every table cell has, "-12" or "3.25": an optional minus sign, up to 18
// digits, and optionally a point with up to 18 more. Such a text reads the same under every
// style that allows its sign and point, so it needs no general scan. `point` is its offset
// (npos without one).
bool IsPlainDecimal(std::string_view text, NumberStyles styles, std::size_t& point) {
    std::size_t at = 0;
    if (!text.empty() && text[0] == '-') {
        if (!HasStyle(styles, NumberStyles::AllowLeadingSign)) return false;
        at = 1;
    }
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == start || at - start > 18) return false;
    point = std::string_view::npos;
    if (at == text.size()) return true;
    if (text[at] != '.' || !HasStyle(styles, NumberStyles::AllowDecimalPoint)) return false;
    point = at++;
    const std::size_t fraction = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at == text.size() && at > fraction && at - fraction <= 18;
}

std::optional<double> PlainDouble(std::string_view text, NumberStyles styles) {
    std::size_t point = 0;
    if (!IsPlainDecimal(text, styles, point)) return std::nullopt;
    const bool negative = text[0] == '-';
    const std::size_t digits = text.size() - (negative ? 1 : 0) - (point == std::string_view::npos ? 0 : 1);
    if (digits <= 15) {
        // Up to fifteen digits are an exact integer of a double, and so is the power of ten
        // they are divided by: the one rounding of the division gives the nearest double to
        // the text, as the general conversion does.
        std::int64_t whole = 0;
        for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
            if (i != point) whole = whole * 10 + (text[i] - '0');
        }
        const std::size_t fraction = point == std::string_view::npos ? 0 : text.size() - point - 1;
        const double value = static_cast<double>(whole) / kPowersOfTen[fraction];
        return negative && value != 0.0 ? -value : value;  // a negative zero reads as 0
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value == 0.0 ? 0.0 : value;  // a negative zero reads as 0
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyles styles) {
    // Nine digits always fit.
    const bool negative = !text.empty() && text[0] == '-';
    if (std::size_t point = 0; text.size() <= (negative ? 10u : 9u) && IsPlainDecimal(text, styles, point) &&
                               point == std::string_view::npos) {
        std::int64_t magnitude = 0;
        for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) magnitude = magnitude * 10 + (text[i] - '0');
        return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    }
    const auto number = Scan(text, styles);
    if (!number) return std::nullopt;
    return ToInteger<std::int32_t>(*number);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyles styles) {
    const auto number = Scan(text, styles);
    if (!number) return std::nullopt;
    return ToInteger<std::int64_t>(*number);
}

std::optional<double> ParseDouble(std::string_view text, NumberStyles styles) {
    if (const auto plain = PlainDouble(text, styles)) return plain;
    const auto number = Scan(text, styles);
    if (!number) return SpecialValue(text);
    return ToDouble(*number);
}

std::optional<float> ParseSingle(std::string_view text, NumberStyles styles) {
    if (const auto plain = PlainDouble(text, styles)) return static_cast<float>(*plain);
    const auto number = Scan(text, styles);
    if (!number) {
        const auto special = SpecialValue(text);
        if (!special) return std::nullopt;
        return static_cast<float>(*special);
    }
    const auto value = ToDouble(*number);
    if (!value) return std::nullopt;
    const float narrowed = static_cast<float>(*value);
    if (std::isinf(narrowed)) return std::nullopt;
    return narrowed;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view word = TrimWhiteAndNul(text);
    const auto equals_ignoring_case = [word](std::string_view expected) {
        if (word.size() != expected.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != expected[i]) return false;
        }
        return true;
    };
    if (equals_ignoring_case("true")) return true;
    if (equals_ignoring_case("false")) return false;
    return std::nullopt;
}

double RoundHalfEven(double value, int digits) {
    assert(digits >= 0 && digits <= 15);
    if (digits < 0) digits = 0;
    if (digits > 15) digits = 15;
    if (!(std::fabs(value) < 1e16)) return value;
    const double power = kPowersOfTen[digits];
    // nearbyint under the default rounding mode breaks ties to even.
    return std::nearbyint(value * power) / power;
}

}  // namespace engine
