#include "data/records/MsgInfo.h"

#include <utility>

MsgInfoTable::MsgInfoTable() : DataParser("MsgInfo") {}

void MsgInfoTable::Parse() {
    MsgInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mMsgID.Set(ToStr().value_or(std::string()));
    data.mMsgName.Set(ToStr().value_or(std::string()));
    data.mMsg1CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg1StringID.Set(ToStr().value_or(std::string()));
    data.Msg2Delay = ToFloat();
    data.mMsg2CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg2StringID.Set(ToStr().value_or(std::string()));
    data.Msg3Delay = ToFloat();
    data.mMsg3CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg3StringID.Set(ToStr().value_or(std::string()));
    data.Msg4Delay = ToFloat();
    data.mMsg4CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg4StringID.Set(ToStr().value_or(std::string()));
    data.Msg5Delay = ToFloat();
    data.mMsg5CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg5StringID.Set(ToStr().value_or(std::string()));
    data.Msg6Delay = ToFloat();
    data.mMsg6CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg6StringID.Set(ToStr().value_or(std::string()));
    data.Msg7Delay = ToFloat();
    data.mMsg7CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg7StringID.Set(ToStr().value_or(std::string()));
    data.Msg8Delay = ToFloat();
    data.mMsg8CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg8StringID.Set(ToStr().value_or(std::string()));
    data.Msg9Delay = ToFloat();
    data.mMsg9CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg9StringID.Set(ToStr().value_or(std::string()));
    data.Msg10Delay = ToFloat();
    data.mMsg10CharImage.Set(ToStr().value_or(std::string()));
    data.mMsg10StringID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
