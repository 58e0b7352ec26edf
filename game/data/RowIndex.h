#pragma once
// The rows of a table by key: an open-addressing table of row numbers. The keys themselves
// stay in the table's own key list, so each key is kept once; the caller hashes a key once
// and passes the hash to both the look-up and the insertion.

#include <cstddef>
#include <cstdint>
#include <vector>

class RowIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Makes room for `rows` keys in all, so inserting them never rehashes.
    void Reserve(std::size_t rows) {
        std::size_t size = 16;
        while (size < rows * 2) size *= 2;
        if (size > mSlots.size()) Rehash(size);
    }

    // The row whose key has `hash` and for which `sameKey(row)` holds; kNone when none does.
    template <typename SameKey>
    std::size_t Find(std::size_t hash, SameKey&& sameKey) const {
        if (mSlots.empty()) return kNone;
        const std::size_t mask = mSlots.size() - 1;
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t at = tag & mask;; at = (at + 1) & mask) {
            const Slot& slot = mSlots[at];
            if (slot.row == 0) return kNone;
            if (slot.tag == tag && sameKey(static_cast<std::size_t>(slot.row - 1))) return slot.row - 1;
        }
    }

    // Starts bringing the slot a look-up of `hash` reads first into the cache, so that
    // several look-ups' memory reads overlap; changes nothing.
    void Prefetch(std::size_t hash) const {
#if defined(__GNUC__)
        if (!mSlots.empty()) __builtin_prefetch(&mSlots[static_cast<std::uint32_t>(hash) & (mSlots.size() - 1)]);
#else
        (void)hash;
#endif
    }

    // Adds `row` under `hash`; the caller has made sure its key is not in the index yet.
    void Insert(std::size_t hash, std::size_t row) {
        if ((mCount + 1) * 2 > mSlots.size()) Rehash(mSlots.empty() ? 16 : mSlots.size() * 2);
        Place(static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(row + 1));
        ++mCount;
    }

private:
    // A free slot has row 0; a used one holds its row plus one and the low bits of the
    // key's hash, which both place it again on a rehash and skip most key comparisons.
    struct Slot {
        std::uint32_t row = 0;
        std::uint32_t tag = 0;
    };

    void Place(std::uint32_t tag, std::uint32_t row) {
        const std::size_t mask = mSlots.size() - 1;
        std::size_t at = tag & mask;
        while (mSlots[at].row != 0) at = (at + 1) & mask;
        mSlots[at] = {row, tag};
    }

    void Rehash(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(mSlots);
        for (const Slot& slot : old) {
            if (slot.row != 0) Place(slot.tag, slot.row);
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
};
