/*
 * Gives every profile test the same starting world. The row helpers build table text with the
 * cells the tests care about, TableRows gathers one text per table, and UseTables parses them into
 * the tables the game code reads. ProfileTest puts this together in SetUp along with a temporary
 * preference file and a fixed locale, and undoes it in TearDown. A test can swap the tables or the
 * locale midway, or call Restart to load the profile again from the shared preference store.
 */
#pragma once
// A small world for profile tests: a fresh runtime, a preference store in a temporary
// folder, a device language, and a fixture table set with a few characters, items, shop
// rows, training courses, collections and challenges.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "data/DataParserError.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/DataTestSupport.h"
#include "profile/User.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace profile_test {

// One table row of `columns` cells, empty but for the given ones.
inline std::string Row(int columns, std::map<int, std::string> cells) {
    // Row(4, {{0, "a"}, {2, "b"}}) gives "a||b|" and a line end: a separator stands before every
    // cell but the first, so blank cells keep their places. An index outside 0 to columns - 1 is
    // dropped silently.
    std::string row;
    for (int i = 0; i < columns; ++i) {
        if (i > 0) row += '|';
        if (const auto it = cells.find(i); it != cells.end()) row += it->second;
    }
    // The line end belongs to the row, so tables are made by simply joining rows.
    return row + "\n";
}

// The numbers are column positions the table's parser expects. If a record gains or moves a
// column, the width and positions here must follow.
inline std::string CharRow(const std::string& id, bool locked) { return Row(45, {{0, id}, {1, "name_" + id}, {9, locked ? "True" : "False"}}); }

// Open and locked are separate cells, 5 and 9, so an item can be both, as "10002" is.
inline std::string ItemRow(const std::string& id, const std::string& grade, const std::string& type, bool open,
                           bool locked, int returnMana) {
    return Row(35, {{0, id},
                    {1, "item_" + id},
                    {2, grade},
                    {3, type},
                    {5, open ? "True" : "False"},
                    {9, locked ? "True" : "False"},
                    {16, std::to_string(returnMana)}});
}

inline std::string ShopRow(const std::string& id, const std::string& limitedType, int limit) {
    return Row(41, {{0, id}, {3, "shop_" + id}, {9, limitedType}, {10, std::to_string(limit)}});
}

inline std::string ChallengeRow(const std::string& id, const std::string& scope, const std::string& type,
                                const std::string& value, int count) {
    return Row(13, {{0, id}, {1, scope}, {3, "ch_" + id}, {5, type}, {6, value}, {7, std::to_string(count)}});
}

// The fixture tables:
// characters "1" (open), "2" and "3" (locked);
// items: default weapon "10001" (mana 50), locked weapon "10002" (Rare, mana 40), helmet
//   "20001" (Epic, mana 0), dragons "50001"/"50002", pets "60001"/"60002", skins "70001"/"70002";
// shop: Daily "3001" (3) and "3002" (1), none "3003", Limit "3004";
// training "t1" (Damage, max 3) and "t2" (Health, max 2) with stat rows;
// collections: "c1" Damage +5 for 10001 + 50001, "c2" Health +7 for 10002;
// challenges: "ch1" ALL UnlockItem/Epic x1, "ch2" Leo KillChain/10 x2, "ch3" ALL Revival/0 x2.
inline std::string Chars() { return CharRow("1", false) + CharRow("2", true) + CharRow("3", true); }
// "10001" is the one item that is open and not locked. "10002" is open but locked, and the rest
// are neither open nor locked, so a profile gets them only when a test adds them.
inline std::string Items() {
    return ItemRow("10001", "Normal", "Weapon", true, false, 50) + ItemRow("10002", "Rare", "Weapon", true, true, 40) +
           ItemRow("20001", "Epic", "Helmet", false, false, 0) + ItemRow("50001", "Epic", "Dragon", false, false, 10) +
           ItemRow("50002", "Legendary", "Dragon", false, false, 10) +
           ItemRow("60001", "Special", "Pet", false, false, 10) + ItemRow("60002", "Rare", "Pet", false, false, 10) +
           ItemRow("70001", "Normal", "Skin", false, false, 5) + ItemRow("70002", "Normal", "Skin", false, false, 5);
}
inline std::string Shops() {
    return ShopRow("3001", "Daily", 3) + ShopRow("3002", "Daily", 1) + ShopRow("3003", "None", 0) +
           ShopRow("3004", "Limit", 1);
}
// These rows are short enough to write out in full. The fourth cell is the highest level: 3 for
// "t1" and 2 for "t2".
inline std::string Tranings() { return "t1|Damage|Normal|3|False|Normal|0\nt2|Health|Normal|2|False|Normal|0\n"; }
// The second cell names the course, the third the level and the last the bonus at that level. Each
// course needs a row for every level up to its maximum: three for "t1" and two for "t2".
inline std::string TraningStats() {
    return "1|t1|1|100|1.5\n2|t1|2|200|3\n3|t1|3|300|4.5\n4|t2|1|100|10\n5|t2|2|200|20\n";
}
// Item ids start at cell 6 and the unused cells stay blank. "c2" lists a single item, so owning
// that one completes it.
inline std::string Collections() {
    return Row(11, {{0, "c1"}, {2, "col_c1"}, {4, "Damage"}, {5, "5"}, {6, "10001"}, {7, "50001"}}) +
           Row(11, {{0, "c2"}, {2, "col_c2"}, {4, "Health"}, {5, "7"}, {6, "10002"}});
}
inline std::string Challenges() {
    return ChallengeRow("ch1", "ALL", "UnlockItem", "Epic", 1) + ChallengeRow("ch2", "Leo", "KillChain", "10", 2) +
           ChallengeRow("ch3", "ALL", "Revival", "0", 2);
}

// A test that needs other data changes one member and passes the whole struct to UseTables; the
// remaining tables keep the defaults. The gacha table has no rows unless a test adds some.
struct TableRows {
    std::string chars = Chars();
    std::string items = Items();
    std::string shops = Shops();
    std::string tranings = Tranings();
    std::string traningStats = TraningStats();
    std::string collections = Collections();
    std::string challenges = Challenges();
    std::string gachas;
};

class ProfileTest : public testing_support::RuntimeFixture {
protected:
    // The preference store is moved to the temporary folder and the tables are installed before
    // the test body can create a profile, which depends on both.
    void SetUp() override {
        RuntimeFixture::SetUp();
        DataParserError::ResetForTests();
        engine::Log::ResetOnce();
        SetDeviceLocale("en_US.UTF-8");
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        UseTables(TableRows{});
    }
    // Releases the tables and the shared store before the temporary folder goes, since that folder
    // is removed with the fixture object after TearDown. LC_ALL belongs to the whole process, so
    // it gets its old state back for the tests that follow.
    void TearDown() override {
        tables_.reset();
        engine::PreferenceStore::ResetShared();
        DataParserError::ResetForTests();
        if (oldLocale_) {
            setenv("LC_ALL", oldLocale_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        RuntimeFixture::TearDown();
    }

    void SetDeviceLocale(const char* locale) {
        // Remembers the outside value once. SetUp already calls this method, so without the flag a
        // second call from a test would store "en_US.UTF-8" as the value to restore.
        if (!savedLocale_) {
            savedLocale_ = true;
            // Copied into a string because the setenv below may invalidate the pointer that getenv
            // returned.
            if (const char* old = std::getenv("LC_ALL")) oldLocale_ = old;
        }
        setenv("LC_ALL", locale, 1);
    }

    void UseTables(const TableRows& rows) {
        // Ends the old table scope before the new one is built. With the assignment alone, the new
        // set would be made while the old one still lived, and the old destructor would run after
        // it.
        tables_.reset();
        tables_ = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<CharInfoTable>(rows.chars), data_test::TableFromRows<ItemInfoTable>(rows.items),
            data_test::TableFromRows<ShopInfoTable>(rows.shops),
            data_test::TableFromRows<TraningInfoTable>(rows.tranings),
            data_test::TableFromRows<TraningStatInfoTable>(rows.traningStats),
            data_test::TableFromRows<CollectionInfoTable>(rows.collections),
            data_test::TableFromRows<ChallengeInfoTable>(rows.challenges),
            data_test::TableFromRows<GachaInfoTable>(rows.gachas)));
    }

    // Destroys the profile owner without saving and makes a new one, as a restart does.
    static User* Restart() {
        // The shared preference store is left as it is, so changes saved but not flushed are still
        // seen. To load what is really in the file, call ResetShared with PrefsFile() first.
        User::Clear();
        return User::Inst();
    }

    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Shared(); }
    std::filesystem::path PrefsFile() const { return folder_ / "prefs.json"; }

private:
    // Declared before tables_, so it is destroyed after it.
    testing_support::TempFolder folder_{"profile"};
    std::unique_ptr<data_test::ScopedTables> tables_;
    // Needed beside oldLocale_, which is also empty when LC_ALL was not set at all; in that case
    // TearDown unsets the variable.
    bool savedLocale_ = false;
    std::optional<std::string> oldLocale_;
};

}  // namespace profile_test
