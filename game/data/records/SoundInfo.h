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

private:
    friend class SoundInfoTable;

    Masked<std::string> mSoundID;
    Masked<std::string> mSound;
};

class SoundInfoTable : public DataParser<std::string, SoundInfo> {
public:
    SoundInfoTable();

protected:
    void Parse() override;
};
