#pragma once
// The texts of one table, kept in blocks of its own for the table's life: a record's text
// fields are views into it, so a table of thousands of texts makes a few blocks instead of
// an allocation per cell. A view handed out stays valid and unchanged as long as the store
// lives (moving the store keeps it valid too); nothing kept is ever freed before that.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SecureConverter.h"
#include "data/RowIndex.h"

class TableTextStore {
public:
    // A copy of `text`; an empty text takes no room.
    std::string_view Keep(std::string_view text);
    // `cell` with every backslash followed by "n" turned into a line feed.
    std::string_view KeepLine(std::string_view cell);
    // The masked units of UTF-8 `plain`, as Masked<std::string> holds them: a short text in
    // place, a longer one viewing units kept here, once for every cell of the load that
    // holds the same text.
    secure_detail::MaskedUnits KeepMasked(std::string_view plain);
    // Starts the look-up KeepMasked(plain) will make in the record of this load's texts, so
    // the look-ups of a row's masked texts overlap instead of waiting one after another.
    void PrefetchMasked(std::string_view plain) const {
        if (plain.size() > secure_detail::MaskedUnits::kInline) mSharedIndex.Prefetch(SharedHash(plain));
    }
    // Makes room for `texts` more masked texts in the record of this load's texts, so a
    // large table's record is not rebuilt as it grows.
    void ReserveMasked(std::size_t texts);
    // Ends a load: the record of the texts kept so far for sharing is given back (the texts
    // stay).
    void EndLoad();

    // The bytes the kept texts take, and the bytes of the blocks holding them.
    std::size_t KeptBytes() const { return mKept; }
    std::size_t BlockBytes() const { return mBlockBytes; }

private:
    // Texts are found in the record by the hash of their plain bytes: the same plain text
    // always masks to the same units.
    static std::size_t SharedHash(std::string_view plain) { return std::hash<std::string_view>{}(plain); }
    // Room for `bytes` bytes at an address aligned to `align`; nothing is kept until Commit.
    char* Claim(std::size_t bytes, std::size_t align);
    void Commit(std::size_t bytes);

    std::vector<std::unique_ptr<char[]>> mBlocks;
    char* mNext = nullptr;
    char* mEnd = nullptr;
    std::size_t mKept = 0;
    std::size_t mBlockBytes = 0;
    // the masked texts kept during this load, for sharing
    std::vector<std::u16string_view> mShared;
    RowIndex mSharedIndex;
};
