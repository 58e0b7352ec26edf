#pragma once
// One sound id and its clip.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class SoundInfo {
public:
    std::string SoundID() const { return mSoundID.Get(); }
    std::string Sound() const { return mSound.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&SoundInfo::mSoundID>("SoundID"),
            Column<&SoundInfo::mSound>("Sound"),
        };
    }

private:
    Masked<std::string> mSoundID;
    Masked<std::string> mSound;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, SoundInfo>;

class SoundInfoTable : public DataParser<std::string, SoundInfo> {
public:
    SoundInfoTable();
};
