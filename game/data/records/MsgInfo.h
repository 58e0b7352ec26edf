/*
 * Holds one row of the int-keyed message table and declares the table type that parses it. Columns
 * pairs each member with a label, the row reader fills a record from that list, and callers then
 * read plain fields directly and masked text through getters. A new column therefore needs a
 * member, an entry in Columns at its file position and, if masked, a getter. The reader is
 * instantiated in one source file, which must be linked into any program that uses the table.
 */
#pragma once
// One scripted chat exchange of up to ten lines.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MsgInfo {
public:
    // The key column. Its type has to agree with the int in DataParser<int, MsgInfo>; MsgID is a
    // separate text column and not the key.
    int Index = 0;
    // Returns a new std::string by value, as the other getters here do. Keep it in a local before
    // taking c_str() or a string_view, since a pointer into the temporary dangles once the full
    // expression ends.
    std::string MsgID() const { return mMsgID.Get(); }
    std::string MsgName() const { return mMsgName.Get(); }
    std::string Msg1CharImage() const { return mMsg1CharImage.Get(); }
    std::string Msg1StringID() const { return mMsg1StringID.Get(); }
    float Msg2Delay = 0.0f;
    std::string Msg2CharImage() const { return mMsg2CharImage.Get(); }
    std::string Msg2StringID() const { return mMsg2StringID.Get(); }
    float Msg3Delay = 0.0f;
    std::string Msg3CharImage() const { return mMsg3CharImage.Get(); }
    std::string Msg3StringID() const { return mMsg3StringID.Get(); }
    float Msg4Delay = 0.0f;
    std::string Msg4CharImage() const { return mMsg4CharImage.Get(); }
    std::string Msg4StringID() const { return mMsg4StringID.Get(); }
    float Msg5Delay = 0.0f;
    std::string Msg5CharImage() const { return mMsg5CharImage.Get(); }
    std::string Msg5StringID() const { return mMsg5StringID.Get(); }
    float Msg6Delay = 0.0f;
    std::string Msg6CharImage() const { return mMsg6CharImage.Get(); }
    std::string Msg6StringID() const { return mMsg6StringID.Get(); }
    float Msg7Delay = 0.0f;
    std::string Msg7CharImage() const { return mMsg7CharImage.Get(); }
    std::string Msg7StringID() const { return mMsg7StringID.Get(); }
    float Msg8Delay = 0.0f;
    std::string Msg8CharImage() const { return mMsg8CharImage.Get(); }
    std::string Msg8StringID() const { return mMsg8StringID.Get(); }
    float Msg9Delay = 0.0f;
    std::string Msg9CharImage() const { return mMsg9CharImage.Get(); }
    std::string Msg9StringID() const { return mMsg9StringID.Get(); }
    float Msg10Delay = 0.0f;
    std::string Msg10CharImage() const { return mMsg10CharImage.Get(); }
    std::string Msg10StringID() const { return mMsg10StringID.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // This order is the column order; the order of the member declarations has no effect on
        // it. The 32 entries are 3 leading columns, 2 for the first line and 9 times 3 for the
        // rest. A renamed member stops the build here, but a mistyped label still compiles.
        return std::tuple{
            Column<&MsgInfo::Index>("Index"),
            Column<&MsgInfo::mMsgID>("MsgID"),
            Column<&MsgInfo::mMsgName>("MsgName"),
            Column<&MsgInfo::mMsg1CharImage>("Msg1CharImage"),
            Column<&MsgInfo::mMsg1StringID>("Msg1StringID"),
            Column<&MsgInfo::Msg2Delay>("Msg2Delay"),
            Column<&MsgInfo::mMsg2CharImage>("Msg2CharImage"),
            Column<&MsgInfo::mMsg2StringID>("Msg2StringID"),
            Column<&MsgInfo::Msg3Delay>("Msg3Delay"),
            Column<&MsgInfo::mMsg3CharImage>("Msg3CharImage"),
            Column<&MsgInfo::mMsg3StringID>("Msg3StringID"),
            Column<&MsgInfo::Msg4Delay>("Msg4Delay"),
            Column<&MsgInfo::mMsg4CharImage>("Msg4CharImage"),
            Column<&MsgInfo::mMsg4StringID>("Msg4StringID"),
            Column<&MsgInfo::Msg5Delay>("Msg5Delay"),
            Column<&MsgInfo::mMsg5CharImage>("Msg5CharImage"),
            Column<&MsgInfo::mMsg5StringID>("Msg5StringID"),
            Column<&MsgInfo::Msg6Delay>("Msg6Delay"),
            Column<&MsgInfo::mMsg6CharImage>("Msg6CharImage"),
            Column<&MsgInfo::mMsg6StringID>("Msg6StringID"),
            Column<&MsgInfo::Msg7Delay>("Msg7Delay"),
            Column<&MsgInfo::mMsg7CharImage>("Msg7CharImage"),
            Column<&MsgInfo::mMsg7StringID>("Msg7StringID"),
            Column<&MsgInfo::Msg8Delay>("Msg8Delay"),
            Column<&MsgInfo::mMsg8CharImage>("Msg8CharImage"),
            Column<&MsgInfo::mMsg8StringID>("Msg8StringID"),
            Column<&MsgInfo::Msg9Delay>("Msg9Delay"),
            Column<&MsgInfo::mMsg9CharImage>("Msg9CharImage"),
            Column<&MsgInfo::mMsg9StringID>("Msg9StringID"),
            Column<&MsgInfo::Msg10Delay>("Msg10Delay"),
            Column<&MsgInfo::mMsg10CharImage>("Msg10CharImage"),
            Column<&MsgInfo::mMsg10StringID>("Msg10StringID"),
        };
    }

private:
    // Private fields can have their member pointers taken only with class access, which is why
    // Columns is a static member and not a free function.
    Masked<std::string> mMsgID;
    Masked<std::string> mMsgName;
    Masked<std::string> mMsg1CharImage;
    Masked<std::string> mMsg1StringID;
    Masked<std::string> mMsg2CharImage;
    Masked<std::string> mMsg2StringID;
    Masked<std::string> mMsg3CharImage;
    Masked<std::string> mMsg3StringID;
    Masked<std::string> mMsg4CharImage;
    Masked<std::string> mMsg4StringID;
    Masked<std::string> mMsg5CharImage;
    Masked<std::string> mMsg5StringID;
    Masked<std::string> mMsg6CharImage;
    Masked<std::string> mMsg6StringID;
    Masked<std::string> mMsg7CharImage;
    Masked<std::string> mMsg7StringID;
    Masked<std::string> mMsg8CharImage;
    Masked<std::string> mMsg8StringID;
    Masked<std::string> mMsg9CharImage;
    Masked<std::string> mMsg9StringID;
    Masked<std::string> mMsg10CharImage;
    Masked<std::string> mMsg10StringID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, MsgInfo>;

// The template arguments must match the extern declaration above and the definition in the source
// file, or the extern line covers a different specialization.
class MsgInfoTable : public DataParser<int, MsgInfo> {
public:
    MsgInfoTable();
};
