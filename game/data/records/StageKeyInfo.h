#pragma once
// The settings of one stage.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class StageKeyInfo {
public:
    std::string StageID() const { return mStageID.Get(); }
    std::string StageName() const { return mStageName.Get(); }
    std::string Stage() const { return mStage.Get(); }
    float StageCamera = 0.0f;
    engine::Vector3 StartPoint;
    std::string BGM() const { return mBGM.Get(); }
    std::string BGM_BOSS() const { return mBGM_BOSS.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&StageKeyInfo::mStageID>("StageID"),
            Column<&StageKeyInfo::mStageName>("StageName"),
            Column<&StageKeyInfo::mStage>("Stage"),
            Column<&StageKeyInfo::StageCamera>("StageCamera"),
            Column<&StageKeyInfo::StartPoint>("StartPoint"),
            Column<&StageKeyInfo::mBGM>("BGM"),
            Column<&StageKeyInfo::mBGM_BOSS>("BGM_BOSS"),
        };
    }

private:
    Masked<std::string> mStageID;
    Masked<std::string> mStageName;
    Masked<std::string> mStage;
    Masked<std::string> mBGM;
    Masked<std::string> mBGM_BOSS;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, StageKeyInfo>;

class StageKeyInfoTable : public DataParser<std::string, StageKeyInfo> {
public:
    StageKeyInfoTable();
};
