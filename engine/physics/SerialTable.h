#pragma once
// SerialTable: the trigger world's colliders by serial; engine-internal.
//
// An open-addressed table of (serial, collider) slots, found by a multiplicative hash of the
// serial and linear probing. The serials in use are a sliding window of recent entries beside a
// few old ones, so the hash spreads consecutive serials apart. Taking one out closes the gap
// behind it, so a look-up never walks over holes, and the slots grow only with the most
// colliders the world has known at once: a steady flow of entries allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class SerialTable {
public:
    // the collider under serial, null when there is none
    Collider* Find(int serial) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(serial);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.serial == serial) return slot.collider;
            if (slot.serial == kEmpty) return nullptr;
        }
    }
    // serial (not negative) is not in the table
    void Insert(int serial, Collider* collider);
    // does nothing for a serial not in the table
    void Erase(int serial);
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

private:
    static constexpr int kEmpty = -1;
    struct Slot {
        int serial = kEmpty;
        Collider* collider = nullptr;
    };

    std::size_t Home(int serial) const {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(serial) * 0x9E3779B9u) >> shift_);
    }
    void Grow();

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 32;
    std::size_t count_ = 0;
};

}  // namespace engine
