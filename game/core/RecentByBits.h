#pragma once
// RecentByBits: the results last worked out for a few keys, matched by the keys' bits, for a
// pure function of those bits dearer than a few compares. Matching by bits, not by values,
// keeps every result the function's own: +0 and -0 are two keys, and a NaN is found again.
// The oldest result gives way to a new one.

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

template <typename Key, typename Value, int Size>
class RecentByBits {
    static_assert(std::is_trivially_copyable_v<Key>, "keys are compared by their bytes");
    static_assert(Size > 0);

public:
    // the result kept for key's bits; none when it is not among them
    const Value* Find(const Key& key) const {
        for (int i = 0; i < count_; ++i) {
            if (std::memcmp(&entries_[i].key, &key, sizeof key) == 0) return &entries_[i].value;
        }
        return nullptr;
    }
    // keeps value as key's result, in place of the oldest when all places are taken
    const Value& Add(const Key& key, const Value& value) {
        Entry& entry = entries_[next_];
        entry = {key, value};
        next_ = (next_ + 1) % Size;
        count_ = std::max(count_, next_ == 0 ? Size : next_);
        return entry.value;
    }

private:
    struct Entry {
        Key key;
        Value value;
    };
    std::array<Entry, Size> entries_{};
    int count_ = 0;
    int next_ = 0;
};
