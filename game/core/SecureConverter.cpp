#include "core/SecureConverter.h"

#include <atomic>
#include <bit>
#include <mutex>

#include "engine/base/Random.h"
#include "engine/base/Utf.h"

namespace {

constexpr int kNoCode = -1;
std::atomic<int> code_{kNoCode};
std::mutex drawMutex_;

}  // namespace

int SecureConverter::XorCode() {
    const int code = code_.load(std::memory_order_acquire);
    if (code != kNoCode) return code;
    // Tables may be read off the main thread; the code must still be drawn exactly once.
    std::lock_guard<std::mutex> lock(drawMutex_);
    if (code_.load(std::memory_order_relaxed) == kNoCode) {
        const int a = engine::Random::Range(0, 10000);
        const int b = engine::Random::Range(0, 10000);
        const int c = engine::Random::Range(0, 10000);
        code_.store(a + b + c, std::memory_order_release);
    }
    return code_.load(std::memory_order_relaxed);
}

void SecureConverter::ResetForTests() { code_.store(kNoCode, std::memory_order_release); }

std::u16string SecureConverter::SecureString(std::u16string_view data, int xorCode) {
    const auto mask = static_cast<char16_t>(xorCode & 0xFFFF);
    std::u16string out(data);
    for (char16_t& unit : out) unit = static_cast<char16_t>(unit ^ mask);
    return out;
}

double SecureConverter::SecureDouble(double data, int xorCode) {
    const auto bits = std::bit_cast<std::uint64_t>(data) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(xorCode));
    return std::bit_cast<double>(bits);
}

namespace secure_detail {

std::u16string MaskUtf8(std::string_view plain) { return SecureConverter::SecureString(engine::Utf::ToUtf16(plain)); }

std::string UnmaskToUtf8(std::u16string_view masked) {
    return engine::Utf::ToUtf8(SecureConverter::SecureString(masked));
}

}  // namespace secure_detail
