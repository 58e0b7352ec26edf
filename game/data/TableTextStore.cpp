#include "data/TableTextStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "core/ExtensionCellsRowReader.h"

namespace {

// Blocks grow with what the table has kept, so a small table takes a little and a large
// one many blocks of the largest size; the unused end of each table's last block is the
// only waste. Block sizes are whole multiples of the widest alignment a claim asks for, so
// a block's end is aligned too.
constexpr std::size_t kBlockAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;  // what new char[] gives
constexpr std::size_t kSmallestBlock = 1024;
constexpr std::size_t kLargestBlock = 64 * 1024;

}  // namespace

char* TableTextStore::Claim(std::size_t bytes, std::size_t align) {
    const auto aligned = [align](char* at) {
        const auto address = reinterpret_cast<std::uintptr_t>(at);
        return at + ((align - address % align) % align);
    };
    if (mNext == nullptr || aligned(mNext) > mEnd || static_cast<std::size_t>(mEnd - aligned(mNext)) < bytes) {
        std::size_t size = std::max(bytes + align, std::clamp(mKept / 2, kSmallestBlock, kLargestBlock));
        size = (size + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
        mBlocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        mNext = mBlocks.back().get();
        mEnd = mNext + size;
        mBlockBytes += size;
    }
    mNext = aligned(mNext);
    return mNext;
}

void TableTextStore::Commit(std::size_t bytes) {
    mNext += bytes;
    mKept += bytes;
}

std::string_view TableTextStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    char* at = Claim(text.size(), 1);
    std::memcpy(at, text.data(), text.size());
    Commit(text.size());
    return {at, text.size()};
}

std::string_view TableTextStore::KeepLine(std::string_view cell) {
    if (cell.empty()) return {};
    char* at = Claim(cell.size(), 1);
    const std::size_t size = Extension::WriteLineText(cell, at);
    Commit(size);
    return {at, size};
}

secure_detail::MaskedUnits TableTextStore::KeepMasked(std::string_view plain) {
    using secure_detail::MaskedUnits;
    // a text has no more UTF-16 units than UTF-8 bytes
    if (plain.size() <= MaskedUnits::kInline) return secure_detail::MaskUtf8(plain);
    const std::size_t hash = SharedHash(plain);
    mSharedIndex.Prefetch(hash);
    auto* units = reinterpret_cast<char16_t*>(Claim(plain.size() * sizeof(char16_t), alignof(char16_t)));
    const std::u16string_view masked(units, secure_detail::MaskUtf8Into(plain, units));
    if (masked.size() <= MaskedUnits::kInline) return MaskedUnits(masked.data(), masked.size());
    const std::size_t seen = mSharedIndex.Find(hash, [&](std::size_t i) { return mShared[i] == masked; });
    if (seen != RowIndex::kNone) return MaskedUnits::Borrow(mShared[seen]);
    Commit(masked.size() * sizeof(char16_t));
    mSharedIndex.Insert(hash, mShared.size());
    mShared.push_back(masked);
    return MaskedUnits::Borrow(masked);
}

void TableTextStore::ReserveMasked(std::size_t texts) {
    mShared.reserve(mShared.size() + texts);
    mSharedIndex.Reserve(mShared.size() + texts);
}

void TableTextStore::EndLoad() {
    mShared = {};
    mSharedIndex = {};
}
