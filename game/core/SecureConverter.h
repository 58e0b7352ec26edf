#pragma once
// Masking of values while they sit in memory: the plain value combined by exclusive-or with
// a code. Every operation is its own inverse. Masked values never leave the process:
// whatever is stored or sent is plain (or enveloped).
//
// The per-run code is the sum of three integer draws over [0, 10000) of the engine's shared
// generator, made on first use; it lies in 0..29997 and never changes during the run.
//
// Masked text is a sequence of raw 16-bit units, each the UTF-16 unit of the plain text
// XOR the code's low 16 bits. It need not be valid text, so masking is an exact involution
// for every input, surrogate pairs and lone surrogates included.
//
// A field holds a `Masked<T>`: the setter masks, the getter unmasks, with the per-run code.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class SecureConverter {
public:
    // the per-run code
    static int XorCode();

    static int SecureInt(int data, int xorCode) { return data ^ xorCode; }
    static int SecureInt(int data) { return data ^ XorCode(); }
    static int Secure(int value) { return SecureInt(value); }

    static std::int64_t SecureLong(std::int64_t data, std::int64_t xorCode) { return data ^ xorCode; }
    // The code widened with its sign.
    static std::int64_t SecureLong(std::int64_t data) { return data ^ static_cast<std::int64_t>(XorCode()); }
    static std::int64_t Secure(std::int64_t value) { return SecureLong(value); }

    // Each unit XOR the low 16 bits of the code; an empty text stays empty.
    static std::u16string SecureString(std::u16string_view data, int xorCode);
    static std::u16string SecureString(std::u16string_view data) { return SecureString(data, XorCode()); }
    static std::u16string Secure(std::u16string_view value) { return SecureString(value); }

    // The bit pattern of the double XOR the code's 32 bits (zero-extended, so only low
    // mantissa bits change); restores every value bit for bit, infinities and NaN included.
    static double SecureDouble(double data, int xorCode);
    static double SecureDouble(double data) { return SecureDouble(data, XorCode()); }
    static double Secure(double value) { return SecureDouble(value); }

    // Forgets the code so the next use draws a new one. For tests only: values masked
    // before the reset no longer unmask.
    static void ResetForTests();
};

namespace secure_detail {

// The masked units of a text in 16 bytes: up to seven units in place, more on the heap, or
// a view of units kept elsewhere (a table's texts: see Borrow).
// Tables hold a hundred thousand masked texts, most of them short names and keys.
class MaskedUnits {
public:
    MaskedUnits() { bytes_[kTag] = 0; }
    MaskedUnits(const char16_t* units, std::size_t count);
    MaskedUnits(const MaskedUnits& other);
    MaskedUnits(MaskedUnits&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kTag] = 0;
    }
    MaskedUnits& operator=(MaskedUnits other) noexcept {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~MaskedUnits();

    // Units kept by their owner, viewed and not copied: a short text is still held in
    // place, a longer one only points at `units`, which must outlive this value and every
    // copy of it (a copy views the same units).
    static MaskedUnits Borrow(std::u16string_view units);

    std::u16string_view view() const;

    static constexpr std::size_t kInline = 7;

private:
    static constexpr std::size_t kTag = 15;           // the inline count, kOnHeap or kBorrowed
    static constexpr unsigned char kOnHeap = 0xFF;    // then: the pointer, then the count
    static constexpr unsigned char kBorrowed = 0xFE;  // the same, not owned

    void Own(const char16_t* units, std::size_t count);
    void Point(const char16_t* units, std::size_t count, unsigned char tag);

    alignas(8) unsigned char bytes_[16];
};

MaskedUnits MaskUtf8(std::string_view plain);
// Writes the masked units of UTF-8 `plain` to `units` (room for plain.size() units) and
// returns their count: the units MaskUtf8 would hold.
std::size_t MaskUtf8Into(std::string_view plain, char16_t* units);
std::string UnmaskToUtf8(std::u16string_view masked);

}  // namespace secure_detail

// A value kept masked with the per-run code. int, 64-bit integers, double and UTF-8
// std::string (kept as masked 16-bit units) are supported.
template <class T>
class Masked {
public:
    Masked() { Set(T{}); }
    Masked(const T& value) { Set(value); }  // NOLINT: a masked field reads like its value
    Masked& operator=(const T& value) {
        Set(value);
        return *this;
    }

    T Get() const;
    operator T() const { return Get(); }  // NOLINT
    void Set(const T& value);
    // Masks a UTF-8 text straight from a view, as Set of its copy would.
    void SetText(std::string_view value)
        requires std::is_same_v<T, std::string>
    {
        stored_ = secure_detail::MaskUtf8(value);
    }
    // Takes units already masked with the per-run code, as they stand.
    void SetMasked(secure_detail::MaskedUnits units)
        requires std::is_same_v<T, std::string>
    {
        stored_ = std::move(units);
    }

private:
    using Stored = std::conditional_t<std::is_same_v<T, std::string>, secure_detail::MaskedUnits, T>;
    Stored stored_{};
};

template <class T>
void Masked<T>::Set(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        stored_ = secure_detail::MaskUtf8(value);
    } else if constexpr (std::is_same_v<T, int>) {
        stored_ = SecureConverter::SecureInt(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        stored_ = SecureConverter::SecureLong(value);
    } else if constexpr (std::is_same_v<T, double>) {
        stored_ = SecureConverter::SecureDouble(value);
    } else {
        static_assert(sizeof(T) == 0, "Masked supports int, int64_t, double and std::string");
    }
}

template <class T>
T Masked<T>::Get() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return secure_detail::UnmaskToUtf8(stored_.view());
    } else if constexpr (std::is_same_v<T, int>) {
        return SecureConverter::SecureInt(stored_);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return SecureConverter::SecureLong(stored_);
    } else {
        return SecureConverter::SecureDouble(stored_);
    }
}
