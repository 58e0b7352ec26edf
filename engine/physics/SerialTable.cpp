#include "engine/physics/SerialTable.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {
constexpr unsigned kFirstBits = 6;
}  // namespace

void SerialTable::Insert(int serial, Collider* collider) {
    assert(serial >= 0);
    // at most half full: a probe ends after a slot or two
    if (2 * (count_ + 1) > slots_.size()) Grow();
    std::size_t i = Home(serial);
    while (slots_[i].serial != kEmpty) {
        assert(slots_[i].serial != serial);
        i = (i + 1) & mask_;
    }
    slots_[i] = Slot{serial, collider};
    ++count_;
}

void SerialTable::Erase(int serial) {
    if (slots_.empty()) return;
    std::size_t hole = Home(serial);
    while (slots_[hole].serial != serial) {
        if (slots_[hole].serial == kEmpty) return;
        hole = (hole + 1) & mask_;
    }
    // Each later slot of the run whose home lies at or before the hole, going round from the
    // slot after it, moves into the hole, which moves on to it.
    for (std::size_t next = (hole + 1) & mask_; slots_[next].serial != kEmpty; next = (next + 1) & mask_) {
        const std::size_t home = Home(slots_[next].serial);
        if (((next - home) & mask_) >= ((next - hole) & mask_)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
    --count_;
}

void SerialTable::Grow() {
    const unsigned bits = slots_.empty() ? kFirstBits : 33 - shift_;
    std::vector<Slot> old(std::size_t{1} << bits);
    std::swap(old, slots_);
    mask_ = slots_.size() - 1;
    shift_ = 32 - bits;
    count_ = 0;
    for (const Slot& slot : old) {
        if (slot.serial != kEmpty) Insert(slot.serial, slot.collider);
    }
}

}  // namespace engine
