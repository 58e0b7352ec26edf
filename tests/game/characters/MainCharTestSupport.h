#pragma once
// The player character in a test: the shipped tables (a few of them replaced by the test's
// own rows), a profile in a temporary preference store, a fresh run on weapon 10001, every
// hook the character reaches recorded, and the character made from its template and set up
// from its saved record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharHooks.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "core/SecureConverter.h"
#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "profile/CollectionManager.h"
#include "profile/User.h"
#include "profile/UserChar.h"
#include "support/TempFolder.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace main_char_test {

// the shipped tables with the tables of the given types built from the test's rows instead
class Tables {
public:
    Tables() : list_(DataManager::CreateTables()) {}

    template <typename T>
    Tables& With(std::string_view rows) {
        for (auto& table : list_) {
            if (dynamic_cast<T*>(table.get())) {
                table = data_test::TableFromRows<T>(rows);
                return *this;
            }
        }
        list_.push_back(data_test::TableFromRows<T>(rows));
        return *this;
    }
    std::vector<std::unique_ptr<IDataParser>> Take() { return std::move(list_); }

private:
    std::vector<std::unique_ptr<IDataParser>> list_;
};

// What the character told its hooks.
struct Told {
    std::vector<std::string> chat;       // "<condition>:<value>,<value>"
    std::vector<std::string> requests;   // "fail:<type>" or "count:<type>:<value>:<n>"
    int reloadRequests = 0;
    int gameOvers = 0;
    std::vector<float> reloadGauges;
    int reloadGaugeStops = 0;
    std::vector<float> spGauges;
    std::vector<std::string> buffSlots;
    std::vector<engine::Vector3> bombers;
    std::vector<int> launches;  // the damage of each shot
    int shells = 0;
};

class MainCharFixture : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::Random::InitState(34);
        SecureConverter::XorCode();
        DataParserError::ResetForTests();
        engine::PreferenceStore::ResetShared(prefs_.path() / "prefs.json");
        ResetHooks();
        InstallRecorders();
    }
    void TearDown() override {
        ResetHooks();
        tables_.reset();
        engine::PreferenceStore::ResetShared();
        CharFixture::TearDown();
    }

    static void ResetHooks() {
        MainCharHooks::Reset();
        PlayDataHooks::Clear();
        UIPopupItemBoxHooks::Clear();
        WEAPON_INFO::MainCharMaxMagazine = nullptr;
    }

    // the shipped tables (call before making the character)
    void UseShipped() { Use(Tables()); }
    void Use(Tables&& tables) { Use(tables); }
    void Use(Tables& tables) {
        tables_.reset();
        tables_ = std::make_unique<data_test::ScopedTables>(tables.Take());
    }

    // The player character of charID on a run holding weapon.
    MainChar* MakePlayer(const std::string& charID = "1", const std::string& weapon = "10001") {
        if (!tables_) UseShipped();
        PlayData::Inst()->SetWeapon(weapon);
        MainChar* c = MainChar::Create(nullptr);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        c->SetByData(UserChar::Create(charID));
        return c;
    }

    Told told;

private:
    void InstallRecorders() {
        MainCharHooks& hooks = MainCharHooks::Get();
        hooks.ChatAdd = [this](eLiveCondition condition, const std::vector<std::string>& values) {
            std::string line = std::string(EnumName(condition)) + ":";
            for (std::size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i];
            told.chat.push_back(line);
        };
        hooks.ChatFailRequest = [this](eRequestType type) { told.requests.push_back("fail:" + std::string(EnumName(type))); };
        hooks.ChatCountUpRequest = [this](eRequestType type, const std::string& value, int count) {
            told.requests.push_back("count:" + std::string(EnumName(type)) + ":" + value + ":" + std::to_string(count));
        };
        hooks.RequestReload = [this](MainChar&) { ++told.reloadRequests; };
        hooks.GameOver = [this](MainChar&) { ++told.gameOvers; };
        hooks.PlayReloadGauge = [this](MainChar&, float time) { told.reloadGauges.push_back(time); };
        hooks.StopReloadGauge = [this](MainChar&) { ++told.reloadGaugeStops; };
        hooks.PlaySPGauge = [this](MainChar&, const std::string&, float time) { told.spGauges.push_back(time); };
        hooks.ShowBuff = [this](const std::string& icon, float) { told.buffSlots.push_back(icon); };
        hooks.SpawnBomber = [this](const engine::Vector3& pos) { told.bombers.push_back(pos); };
        CharHooks::Get().Fire = [this](BaseChar&, const engine::Vector3&, const engine::Vector3&, int damage, float,
                                       const WeaponInfo*, const FireInfo&, BaseObject*, float) {
            told.launches.push_back(damage);
        };
        CharHooks::Get().CreateShell = [this](BaseChar&, const ShellInfo&, const engine::Vector3&, int) { ++told.shells; };
    }

    testing_support::TempFolder prefs_{"mainchar"};
    std::unique_ptr<data_test::ScopedTables> tables_;
};

}  // namespace main_char_test
