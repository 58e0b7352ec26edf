// The profile owner: first start, migration to the current tables, the save envelope, the
// cloud copy, saves on pause and quit, and every kind of damaged save.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/DataSecurity.h"
#include "core/STRING.h"
#include "core/UtilCrypto.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/profile/ProfileFixture.h"
#include "core/EnumUtil.h"
#include "profile/FirebaseManager.h"
#include "profile/USER.h"
#include "engine/runtime/Runtime.h"
#include "support/ScriptedRandom.h"

namespace {

using profile_test::ProfileTest;

// Drives User through start after start: a test seals JSON under User::kSaveKey, calls Restart,
// then checks both the live Data and Stored(), which opens what the start wrote back. Text that
// cannot be read as a record starts the profile anew, while readable text with impossible values
// is repaired in place; both keep the original as a backup and raise the notice. The preference
// store, the waiting cloud copy and the notice outlive a Restart, so loops that check the notice
// in each case delete it first.
std::string Seal(std::string_view json) {
    const DataSecurity keys = DataSecurity::ForSave();
    return Util::EncryptString(json, keys.Key(), keys.IV()).text.value_or("");
}

// Takes UTF-16 units directly, so that a test can encrypt a sequence that is not valid text, such
// as half of a surrogate pair.
std::string Seal(std::u16string_view json) {
    const DataSecurity keys = DataSecurity::ForSave();
    return Util::EncryptString(json, keys.Key(), keys.IV()).text.value_or("");
}

// A failed decryption gives an empty string here, so the caller's own check reports the failure.
std::string Open(const std::string& stored) {
    const DataSecurity keys = DataSecurity::ForSave();
    return Util::DecryptString(stored, keys.Key(), keys.IV()).text.value_or("");
}

// The stored profile as a record (currencies plain).
UserData Stored() {
    UserData data;
    // Reads the shared store and not the live profile, so it shows what the last save wrote.
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(engine::JsonRecord::Overlay(Open(engine::PreferenceStore::Shared().GetString(User::kSaveKey)), data).Ok());
    return data;
}

class UserPersistence : public ProfileTest {};

TEST_F(UserPersistence, AFirstStartOnAKoreanDeviceBuildsAndFlushesAMigratedProfile) {
    // Has to come before the first User::Inst(), which builds the profile and picks its language
    // from the device.
    SetDeviceLocale("ko_KR.UTF-8");
    User* user = User::Inst();
    const UserData& data = user->Data;
    EXPECT_EQ(data.Option.Language, eLanguage::KOR);
    ASSERT_EQ(data.CharList.size(), 3u);
    EXPECT_EQ(data.CharList[0].CharID, "1");
    EXPECT_FALSE(data.CharList[0].Locked);
    EXPECT_TRUE(data.CharList[1].Locked);
    ASSERT_EQ(data.ShopLimits.size(), 2u);
    EXPECT_EQ(data.ShopLimits[0].Key, "3001");
    EXPECT_EQ(data.ShopLimits[0].Max, 3);
    EXPECT_EQ(data.ShopLimits[1].Key, "3002");
    ASSERT_EQ(data.TrainingList.size(), 2u);
    EXPECT_EQ(data.TrainingList[1].TrainingID, "t2");
    // The counters are drawn at random here, so only their ranges can be checked: 1 to 20 for Val1
    // and 51 to 80 for Val2.
    EXPECT_GE(data.Val1, 1);
    EXPECT_LE(data.Val1, 20);
    EXPECT_GE(data.Val2, 51);
    EXPECT_LE(data.Val2, 80);
    EXPECT_EQ(STRING::CurrentLanguage(), static_cast<int>(eLanguage::KOR));

    EXPECT_FALSE(Prefs().HasUnflushedChanges());
    // A second store opened on the same file sees only what reached the disk, which the shared
    // store's memory could not prove.
    engine::PreferenceStore onDisk(PrefsFile());
    EXPECT_TRUE(onDisk.HasKey(User::kSaveKey));
    EXPECT_EQ(Stored().Option.Language, eLanguage::KOR);
    EXPECT_FALSE(User::DamagedSaveNotice());
}

TEST_F(UserPersistence, MigrationAppendsWhatTheTablesGainedAndKeepsWhatThePlayerHas) {
    struct Case {
        const char* name;
        const char* json;
        void (*check)(const UserData&);
    };
    const Case cases[] = {
        {"a character added to the table is appended, locked as the table says",
         R"({"CharList":[{"CharID":"1","EquipedItems":[3],"Locked":false},{"CharID":"3","Locked":false}]})",
         [](const UserData& d) {
             // The saved order is kept and missing rows go to the end: saved "1" and "3" become
             // "1", "3", "2". Character "3" also keeps its unlocked state, whatever the table says
             // of it.
             ASSERT_EQ(d.CharList.size(), 3u);
             EXPECT_EQ(d.CharList[0].EquipedItems, std::vector<std::int64_t>{3});
             EXPECT_FALSE(d.CharList[1].Locked);
             EXPECT_EQ(d.CharList[2].CharID, "2");
             EXPECT_TRUE(d.CharList[2].Locked);
         }},
        {"as many characters as rows: not compared",
         R"({"CharList":[{"CharID":"1"},{"CharID":"2"},{"CharID":"3"}]})",
         [](const UserData& d) { EXPECT_EQ(d.CharList.size(), 3u); }},
        {"a character the table no longer has is dropped, and the missing one added",
         R"({"CharList":[{"CharID":"1"},{"CharID":"2"},{"CharID":"gone"}]})",
         [](const UserData& d) {
             // Dropping comes with appending: "gone" leaves "1" and "2", and the missing "3" then
             // takes index 2. The saved count equals the row count here as well, so equal counts
             // alone must not end the migration.
             ASSERT_EQ(d.CharList.size(), 3u);
             EXPECT_EQ(d.CharList[2].CharID, "3");
         }},
        {"an existing daily limit keeps the maximum it was made with",
         R"({"ShopLimits":[{"Key":"3001","LimitedType":1,"Count":2,"Max":9}]})",
         [](const UserData& d) {
             // A first start gives "3001" a maximum of 3, yet the saved 9 stays. Only the missing
             // "3002" is added.
             ASSERT_EQ(d.ShopLimits.size(), 2u);
             EXPECT_EQ(d.ShopLimits[0].Max, 9);
             EXPECT_EQ(d.ShopLimits[0].Count, 2);
             EXPECT_EQ(d.ShopLimits[1].Key, "3002");
         }},
        {"a training course the table no longer has is dropped",
         R"({"TrainingList":[{"TrainingID":"t1","Lv":2},{"TrainingID":"old","Lv":5}]})",
         [](const UserData& d) {
             // "t1" keeps its level 2, "old" is removed with its level 5, and "t2" is appended, so
             // the size is 2 before and after.
             ASSERT_EQ(d.TrainingList.size(), 2u);
             EXPECT_EQ(d.TrainingList[0].Lv, 2);
             EXPECT_EQ(d.TrainingList[1].TrainingID, "t2");
         }},
        {"armed pity counters stay", R"({"Val1":4,"Val2":10200})",
         [](const UserData& d) {
             EXPECT_EQ(d.Val1, 4);
             EXPECT_EQ(d.Val2, 10200);
         }},
        {"an owned item whose row has gone is kept but counts for nothing",
         R"({"Inventory":{"Items":[{"Id":"99999","Key":0}],"LastItemKey":1}})",
         [](const UserData& d) {
             // The entry stays in the list, so nothing the player owned is lost, but HasItem does
             // not count it without a row in the table.
             ASSERT_EQ(d.Inventory.Items.size(), 1u);
             EXPECT_FALSE(d.Inventory.HasItem("99999"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetString(User::kSaveKey, Seal(c.json));
        User* user = Restart();
        c.check(user->Data);
        // The same check on the stored record proves that the migrated profile was saved, not just
        // held in memory.
        c.check(Stored());
        EXPECT_FALSE(User::DamagedSaveNotice());
    }
}

// Values no build writes, each of which used to overflow on the next step: the load puts
// them back in range (and tells the player), and the steps after it stop at the ends.
TEST_F(UserPersistence, ImpossibleCountersAreRepairedAtLoadAndCountOnWithoutOverflow) {
    // Static, so that the lambdas below can use it without a capture and still convert to function
    // pointers.
    static constexpr int kMaxInt = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        std::string json;
        void (*check)(User&);
    };
    const Case cases[] = {
        {"an item key counter at the 64-bit maximum",
         R"({"Inventory":{"Items":[{"Id":"10002","Key":7}],"LastItemKey":9223372036854775807}})",
         [](User& user) {
             // The counter is rebuilt from the items: the highest stored key is 7, so the next is
             // 8. AddItem then hands out that 8.
             EXPECT_EQ(user.Data.Inventory.LastItemKey, 8);
             ASSERT_NE(user.Data.Inventory.AddItem("20001"), nullptr);
             EXPECT_EQ(user.Data.Inventory.Items.back().Key, 8);
         }},
        {"an item key counter at a stored key, which would give that key again",
         R"({"Inventory":{"Items":[{"Id":"10002","Key":5},{"Id":"20001","Key":9}],"LastItemKey":5}})",
         [](User& user) {
             // The highest of all stored keys decides, not the counter: keys 5 and 9 with a
             // counter of 5 give 10. Starting from 5 would have given two items the same key.
             ASSERT_NE(user.Data.Inventory.AddItem("50001"), nullptr);
             EXPECT_EQ(user.Data.Inventory.Items.back().Key, 10);
         }},
        {"a limit record's count and a live counter at the int maximum",
         R"({"ShopLimits":[{"Key":"3003","LimitedType":0,"Count":2147483647,"Max":0},)"
         R"({"Key":"3001","LimitedType":1,"Count":-4,"Max":3}],)"
         R"("LiveCounter":{"List":[{"LiveID":"l1","Count":2147483647},{"LiveID":"l2","Count":-9}]}})",
         [](User& user) {
             // CountUp still succeeds on this record, whose type and Max are 0, but the count
             // stops at the int maximum rather than wrapping to a negative number.
             UserShopLimit* none = USER::GetShopLimit("3003");
             ASSERT_NE(none, nullptr);
             EXPECT_TRUE(none->CountUp());
             EXPECT_EQ(none->Count, kMaxInt) << "stays at the end";
             EXPECT_EQ(USER::GetShopLimit("3001")->Count, 0) << "a negative count would sell more";
             // 2147483647 + 5 does not fit an int, so the sum stops at the maximum. The negative
             // count of "l2" was already set to 0 at load.
             user.Data.LiveCounter.Add("l1", 5);
             EXPECT_EQ(user.Data.LiveCounter.Get("l1"), kMaxInt);
             EXPECT_EQ(user.Data.LiveCounter.Get("l2"), 0);
         }},
        {"the epic pity counter at the int minimum", R"({"Val1":-2147483648,"Val2":-3})",
         [](User& user) {
             // A value below the counter's range is treated as not armed, so a new number is drawn
             // from 1 to 20; Val2 with -3 is handled alike.
             EXPECT_GE(user.Data.Val1, 1) << "armed again";
             EXPECT_LE(user.Data.Val1, 20);
             EXPECT_GE(user.Data.Val2, 51);
         }},
        {"pity counters above their highest", R"({"Val1":2147483647,"Val2":99999})",
         [](User& user) {
             // Values above the range are brought down to the highest one, 10020 and 10200, which
             // are also the values of a counter armed again after being spent.
             EXPECT_EQ(user.Data.Val1, 10020);
             EXPECT_EQ(user.Data.Val2, 10200);
         }},
        {"gold at the 64-bit minimum, then spent", R"({"Gold":-9223372036854775808})",
         [](User& user) {
             EXPECT_EQ(user.Data.GetGold(), 0);
             USER::AddGold(-100, false);
             EXPECT_EQ(user.Data.GetGold(), 0);
             // SetGold goes past the repair at load, so this tests AddGold by itself: the 64-bit
             // minimum less 100 would overflow, and the result has to be 0.
             user.Data.SetGold(std::numeric_limits<std::int64_t>::min());  // as an unrepaired load left it
             USER::AddGold(-100, false);
             EXPECT_EQ(user.Data.GetGold(), 0);
             user.Data.SetGold(std::numeric_limits<std::int64_t>::max());
             // At the other end the amount stays at the 64-bit maximum, where adding 100 would
             // have turned it negative.
             USER::AddGold(100, false);
             EXPECT_EQ(user.Data.GetGold(), std::numeric_limits<std::int64_t>::max());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The notice lasts across restarts, so without this a case could pass on the notice of the
        // one before it.
        Prefs().DeleteKey(User::kNoticeKey);
        Prefs().SetString(User::kSaveKey, Seal(std::string_view(c.json)));
        User* user = Restart();
        EXPECT_TRUE(User::DamagedSaveNotice());
        c.check(*user);
    }
}

// The cloud copy is plain JSON a player can write: it is read as strictly as the local save
// and gets the same repair and notice, its text kept among the backups.
TEST_F(UserPersistence, ACloudCopyWithImpossibleValuesIsRepairedAsALocalSaveIs) {
    const std::string cloud = R"({"Gold":-500,"TutorialID":3,"Option":{"Language":99},"Val1":-40})";
    // Has to be waiting before Restart, because the start is when the copy is taken over.
    FirebaseManager::LoadedData = CloudSnapshot{cloud};
    User* user = Restart();
    EXPECT_EQ(user->Data.TutorialID, 3) << "the copy is taken over";
    EXPECT_EQ(user->Data.GetGold(), 0);
    EXPECT_EQ(user->Data.Option.Language, eLanguage::ENG) << "the device's";
    EXPECT_GE(user->Data.Val1, 1);
    EXPECT_TRUE(User::DamagedSaveNotice());
    // The copy came as plain JSON, but its backup is sealed like a save, so it is opened before it
    // is compared.
    EXPECT_EQ(Open(Prefs().GetString(std::string(User::kBackupKey) + "1")), cloud);
    EXPECT_EQ(Stored().Gold, 0);
}

// A preference file that cannot be read at all is kept aside by the store; the player is
// told as for a damaged value, once, until told.
TEST_F(UserPersistence, AnUnreadablePreferenceFileRaisesTheDamagedSaveNotice) {
    User::Inst()->Data.TutorialID = 5;
    // Writes a real save to the file first, so the check for 0 below shows that progress was lost
    // with the file and not that there was none.
    ASSERT_TRUE(User::Inst()->SaveData(true));
    std::ofstream(PrefsFile(), std::ios::trunc) << "{ cut off";
    // Makes the shared store read the damaged file. The old one still holds the good values in
    // memory and would hide the damage.
    engine::PreferenceStore::ResetShared(PrefsFile());
    User* user = Restart();
    EXPECT_EQ(user->Data.TutorialID, 0) << "the profile starts anew";
    EXPECT_TRUE(User::DamagedSaveNotice());
    EXPECT_TRUE(engine::PreferenceStore(PrefsFile()).HasKey(User::kNoticeKey)) << "on disk";

    User::ClearDamagedSaveNotice();
    // Reads from disk again, now a file the last start wrote, so the cleared notice has to hold
    // there as well.
    engine::PreferenceStore::ResetShared(PrefsFile());
    Restart();
    EXPECT_FALSE(User::DamagedSaveNotice()) << "the file kept aside is not reported again";
}

TEST_F(UserPersistence, ABrokenTableNeverPrunesTheProfile) {
    // Character "9" is not in the usual table, so a normal migration would drop it.
    Prefs().SetString(User::kSaveKey, Seal(R"({"CharList":[{"CharID":"9","Locked":false}]})"));
    // Set together with the empty character table: a table that failed to load looks like one
    // whose rows were all removed, and pruning by it would empty the player's list.
    DataParserError::Value = true;
    profile_test::TableRows rows;
    rows.chars = "";
    UseTables(rows);
    const UserData& data = Restart()->Data;
    ASSERT_EQ(data.CharList.size(), 1u);
    EXPECT_EQ(data.CharList[0].CharID, "9");
}

TEST_F(UserPersistence, GoldReadsBackTheSameWhateverMaskEachLoadDrew) {
    User* user = User::Inst();
    user->Data.SetGold(1234);
    ASSERT_TRUE(user->SaveData(true));
    // Taken before the restarts as the text to compare with at the end.
    const std::string first = user->SaveJson(false, false);
    for (int code : {17, 9999}) {
        testing_support::ScriptedRandom random;
        // One code is repeated for several draws, so each round loads under a known mask, a small
        // one first and then a large one.
        random.Ints({code, code, code});
        testing_support::ScopedSharedRandom shared(random);
        user = Restart();
        EXPECT_EQ(user->Data.GetGold(), 1234);
        EXPECT_EQ(user->Data.Gold, 0);
    }
    // The text must not depend on the mask. If any part of the masking reached the save, it would
    // differ from the one taken under the first load.
    EXPECT_EQ(user->SaveJson(false, false), first);
    EXPECT_EQ(Stored().Gold, 1234);
}

TEST_F(UserPersistence, AWaitingCloudCopyIsTakenOverAndAnUnreadableOneChangesNothing) {
    User::Inst()->Data.SetGold(10);
    User::Inst()->SaveData(true);

    FirebaseManager::LoadedData = CloudSnapshot{R"({"Gold":500,"TutorialID":3})"};
    User* user = Restart();
    // Taking the copy over also empties the slot, so the next start does not lay it over newer
    // progress.
    EXPECT_FALSE(FirebaseManager::LoadedData);
    EXPECT_EQ(user->Data.GetGold(), 500);
    EXPECT_EQ(user->Data.TutorialID, 3);
    // The cloud text has no such field, so the time was set by the take-over itself; the stored
    // record has to carry the same one.
    EXPECT_FALSE(user->Data.ServerLoadedTime.empty());
    EXPECT_EQ(Stored().Gold, 500);
    EXPECT_EQ(Stored().ServerLoadedTime, user->Data.ServerLoadedTime);

    // Three kinds of unusable copy: a wrong type, no text at all and empty text. Each is removed
    // from the slot, while the 500 gold from the earlier copy stays.
    for (std::optional<std::string> unusable : {std::optional<std::string>(R"({"Gold":"lots"})"),
                                                std::optional<std::string>(), std::optional<std::string>("")}) {
        FirebaseManager::LoadedData = CloudSnapshot{unusable};
        user = Restart();
        EXPECT_FALSE(FirebaseManager::LoadedData);
        EXPECT_EQ(user->Data.GetGold(), 500);
    }
    // A refused cloud copy does not touch the local save, so there is no damage to tell the player
    // about.
    EXPECT_FALSE(User::DamagedSaveNotice());
}

TEST_F(UserPersistence, PausingAndQuittingSaveThePlayTimeAndResumingSavesNothing) {
    User* user = User::Inst();
    // Lets some play time pass, so that the saved total can be more than 0.
    Frames(30);
    user->Data.TutorialID = 5;
    engine::Runtime::SetApplicationPause(true);
    EXPECT_EQ(Stored().TutorialID, 5);
    EXPECT_GT(Stored().TotalPlayTime, 0.0f);
    EXPECT_FALSE(Prefs().HasUnflushedChanges());

    // Changed between pause and resume so that a save on resuming would show: the stored value
    // must stay 5 until quitting writes the 6.
    user->Data.TutorialID = 6;
    engine::Runtime::SetApplicationPause(false);
    EXPECT_EQ(Stored().TutorialID, 5);
    engine::Runtime::Quit();
    EXPECT_EQ(Stored().TutorialID, 6);
}

TEST_F(UserPersistence, LoadJsonOfTextRefusesAnythingButOneWholeRecord) {
    User* user = User::Inst();
    user->Data.TutorialID = 2;
    // In the fourth text a good TutorialID stands before the bad Opening. The id still reads 2
    // afterwards, so a refused text leaves nothing behind, not even the fields read before the
    // error.
    for (const char* text : {"", "[]", "{\"TutorialID\":7", R"({"TutorialID":7,"Opening":"yes"})",
                             R"({"TutorialID":7}{"TutorialID":8})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(user->LoadJson(std::string_view(text)));
        EXPECT_EQ(user->Data.TutorialID, 2);
    }
    EXPECT_TRUE(user->LoadJson(std::string_view(R"({"TutorialID":7})")));
    EXPECT_EQ(user->Data.TutorialID, 7);
}

// Every kind of damage a stored save can have: each gives a working, migrated profile, the
// stored value kept unchanged aside, the player told, and saves that work again.
TEST_F(UserPersistence, ADamagedSaveIsKeptAsideAndThePlayerStartsAnew) {
    const std::string good = Seal(R"({"TutorialID":4})");
    const DataSecurity tableKeys = DataSecurity::ForTables();
    // 0xD800 opens a surrogate pair and needs a second unit after it. Followed by a brace it is
    // not valid UTF-16, though it encrypts and decrypts without error.
    const std::u16string loneSurrogate = {u'{', char16_t(0xD800), u'}'};
    struct Case {
        const char* name;
        std::string stored;
        bool keepsProgress;  // repaired in place rather than started anew
    };
    // The cases go through the layers in turn: Base64, decryption, text encoding, JSON form, field
    // types and ranges, then values. 1e300 fits a double but not a float, and 4294967296 is 2^32,
    // which would become 0 if cut to 32 bits. The nesting case has 10,485,760 open brackets,
    // enough to exhaust the stack of a parser that recurses at each one. Only the last two parse
    // in full, so only they keep TutorialID 4.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), false},
        {"bad Base64 alphabet", "!!not*base64!!", false},
        {"bad padding", good.substr(0, good.size() - 2) + "=A", false},
        {"wrong key", Util::EncryptString(std::string_view(R"({"TutorialID":4})"), tableKeys.Key(), tableKeys.IV())
                          .text.value_or(""),
         false},
        {"invalid UTF-16", Seal(std::u16string_view(loneSurrogate)), false},
        {"not JSON", Seal("hello"), false},
        {"an array at the top", Seal("[1,2]"), false},
        {"an array for a record", Seal(R"({"TutorialID":4,"Option":[]})"), false},
        {"a string for a number", Seal(R"({"TutorialID":"4"})"), false},
        {"a huge integer", Seal(R"({"TutorialID":4,"Gold":99999999999999999999999})"), false},
        {"a huge float", Seal(R"({"TutorialID":4,"TotalPlayTime":1e300})"), false},
        {"an integer too large for its field", Seal(R"({"TutorialID":4294967296})"), false},
        {"a duplicate key", Seal(R"({"TutorialID":4,"TutorialID":5})"), false},
        {"ten megabytes of nesting", Seal(R"({"CharList":)" + std::string(10 << 20, '[') + "}"), false},
        {"a negative currency", Seal(R"({"TutorialID":4,"Gold":-20})"), true},
        {"an unknown enumeration value", Seal(R"({"TutorialID":4,"Option":{"Language":42,"Spec":9}})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteKey(User::kNoticeKey);
        Prefs().SetString(User::kSaveKey, c.stored);
        User* user = Restart();

        const UserData& data = user->Data;
        EXPECT_EQ(data.TutorialID, c.keepsProgress ? 4 : 0);
        EXPECT_EQ(data.CharList.size(), 3u);
        EXPECT_EQ(data.TrainingList.size(), 2u);
        EXPECT_GE(data.GetGold(), 0);
        EXPECT_TRUE(EnumIsDefined(data.Option.Language));
        // Slot 1 holds the newest backup, and it must equal the stored value exactly, not a
        // decoded or repaired form of it.
        EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "1"), c.stored);
        EXPECT_TRUE(User::DamagedSaveNotice());
        EXPECT_EQ(Stored().CharList.size(), 3u);

        user->Data.TutorialID = 8;
        EXPECT_TRUE(user->SaveData(true));
        EXPECT_EQ(Restart()->Data.TutorialID, 8);
        // The save and restart in between were good ones and so made no backup; otherwise the
        // damaged value would have moved on from slot 1.
        EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "1"), c.stored);
    }
}

TEST_F(UserPersistence, WhenTheBackupCannotReachTheDiskTheStartUpSaveLeavesTheDamagedValue) {
    const testing_support::TempFolder folder("unwritable");
    std::ofstream(folder / "file") << "not a folder";
    // The parent of this path is an ordinary file, so the preferences cannot be written whatever
    // the user's rights are.
    engine::PreferenceStore::ResetShared(folder / "file" / "prefs.json");
    Prefs().SetString(User::kSaveKey, "damaged!");
    const User* user = Restart();
    EXPECT_EQ(user->Data.CharList.size(), 3u);
    // The start builds a working profile in memory but does not save it over the damaged value,
    // since the backup exists only in memory and that value may be the last copy on disk.
    EXPECT_EQ(Prefs().GetString(User::kSaveKey), "damaged!");
    EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "1"), "damaged!");
    EXPECT_TRUE(User::DamagedSaveNotice());
    // Puts the shared store back on the fixture's own file, so nothing after this uses the
    // unwritable path.
    engine::PreferenceStore::ResetShared(PrefsFile());
}

TEST_F(UserPersistence, BackupsKeepTheNewestFewAndTheNoticeLastsUntilTold) {
    // Four damaged values meet three slots. Each new backup takes slot 1 and moves the others up,
    // so "one!" falls out and nothing is written to a slot 4.
    const std::vector<std::string> damaged = {"one!", "two!", "three!", "four!"};
    for (const std::string& stored : damaged) {
        Prefs().SetString(User::kSaveKey, stored);
        Restart();
    }
    EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "1"), "four!");
    EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "2"), "three!");
    EXPECT_EQ(Prefs().GetString(std::string(User::kBackupKey) + "3"), "two!");
    EXPECT_FALSE(Prefs().HasKey(std::string(User::kBackupKey) + "4"));

    engine::PreferenceStore onDisk(PrefsFile());
    EXPECT_EQ(onDisk.GetString(std::string(User::kBackupKey) + "1"), "four!");
    EXPECT_TRUE(onDisk.HasKey(User::kNoticeKey));

    // This start finds a good save, written by the one before, and still must not clear the
    // notice; only ClearDamagedSaveNotice does.
    Restart();
    EXPECT_TRUE(User::DamagedSaveNotice());
    User::ClearDamagedSaveNotice();
    EXPECT_FALSE(User::DamagedSaveNotice());
    // Read through a new store to show that the clearing was flushed. Otherwise the player would
    // be told again at the next start.
    EXPECT_FALSE(engine::PreferenceStore(PrefsFile()).HasKey(User::kNoticeKey));
    EXPECT_FALSE(STRING::Get(User::kNoticeText).empty());
}

}  // namespace
