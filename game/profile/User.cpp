/*
 * Loads, repairs and stores the profile. OnAwake builds the defaults, lays a cloud copy or the
 * local save over them, and saves the result; later saves go through SaveJson, which seals the
 * text and leaves its outcome in lastSaveOk_. A stored value that cannot be used passes through
 * KeepDamaged, which must reach the disk before the start-up save may overwrite the original;
 * backupSafe_ carries that answer between them.
 */
#include "profile/User.h"

#include <optional>

#include "core/DataSecurity.h"
#include "core/GameCtrl.h"
#include "core/STRING.h"
#include "core/UtilCrypto.h"
#include "core/UtilTime.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/FirebaseManager.h"

namespace {

const DataSecurity& SaveSecurity() {
    static const DataSecurity security = DataSecurity::ForSave();
    return security;
}

engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }

std::string BackupKey(int index) { return std::string(User::kBackupKey) + std::to_string(index); }

// The plain JSON of a stored value, or why there is none. Text that decrypts but is not
// well-formed UTF-16 is damage too: reading it would silently change the player's texts.
std::optional<std::string> OpenEnvelope(const std::string& stored, std::string& reason) {
    const DataSecurity& keys = SaveSecurity();
    const auto opened = Util::DecryptStringUtf16(stored, keys.Key(), keys.IV());
    if (opened.Failed() || !opened.text) {
        reason = opened.error == Util::CryptoError::Format ? "it is not Base64" : "it does not decrypt";
        return std::nullopt;
    }
    const std::u16string& units = *opened.text;
    for (std::size_t pos = 0; pos < units.size();) {
        // DecodeNext moves pos on, so the start is kept to look at the original unit. A lone
        // surrogate such as 0xD800 decodes to U+FFFD and is damage, while a U+FFFD really written
        // in the text passes.
        const std::size_t at = pos;
        const char32_t code = engine::Utf::DecodeNext(units, pos);
        if (code == 0xFFFD && units[at] != u'\uFFFD') {
            reason = "it decrypts to text that is not valid UTF-16";
            return std::nullopt;
        }
    }
    return engine::Utf::ToUtf8(units);
}

// The text envelope of a profile's JSON; none when it cannot be sealed.
std::optional<std::string> Seal(std::string_view json) {
    const DataSecurity& keys = SaveSecurity();
    const auto sealed = Util::EncryptString(json, keys.Key(), keys.IV());
    // An empty result counts as failure, because LoadLocal takes an empty stored value to mean
    // that there is no save.
    if (sealed.Failed() || !sealed.text || sealed.text->empty()) return std::nullopt;
    return *sealed.text;
}

}  // namespace


// Only the key's presence matters; its value is not read.
bool User::DamagedSaveNotice() { return Store().HasKey(kNoticeKey); }

void User::ClearDamagedSaveNotice() {
    if (!DamagedSaveNotice()) return;
    Store().DeleteKey(kNoticeKey);
    // Flushed at once, so that a restart does not tell the player again.
    Store().Flush();
}

void User::OnAwake() {
    // Both sources read Data at the time of the call, so a changed option takes effect without
    // setting them again. They hold this object, which is why OnDestroy has to remove them.
    STRING::SetLanguageSource([this] { return static_cast<int>(Data.Option.Language); });
    GameCtrl::SetOptionSource([this] { return GameCtrl::Options{Data.Option.Spec, Data.Option.IsSleep}; });
    optionSources_ = true;
    Data = UserData();
    Data.Awake();
    LoadJson();
    Data.Init();
    // When the backup did not reach the disk, the file may hold the only copy of the damaged save,
    // so start-up does not write over it.
    if (backupSafe_) {
        SaveJson(true, true);
    } else {
        engine::Log::Error("User: the damaged save could not be set aside on disk; the start-up save is skipped");
    }
}

namespace {

// The cloud manager's waiting copy, taken (and forgotten) whether it is usable or not.
std::string TakeCloudCopy() {
    if (!FirebaseManager::LoadedData) return {};
    std::string raw = FirebaseManager::LoadedData->RawJson.value_or(std::string());
    FirebaseManager::ClearLoadedData();
    return raw;
}

}  // namespace

bool User::LoadJson() {
    // A store file that could not be read was kept aside by the store: the profile starts
    // anew, and the player is told as for a damaged value.
    if (Store().TakeDamagedFileReport()) {
        engine::Log::Error("User: the preference file could not be read; it was kept aside and the profile starts anew");
        RaiseNotice();
    }
    std::string cloud = TakeCloudCopy();
    if (!cloud.empty()) {
        // Taken before the load, which overwrites the option; Repair is given the language the
        // defaults had.
        const eLanguage device = Data.Option.Language;
        if (LoadJson(cloud)) {
            Data.ServerLoadedTime = Util::DateTimeToTicks(engine::DateTime::UtcNow());
            // Only a store-verified purchase may queue rows to be granted; a cloud copy's are dropped.
            if (!Data.RestoreDatas.empty()) {
                engine::Log::Error("User: the cloud copy's rows waiting to be granted were dropped");
                Data.RestoreDatas.clear();
            }
            // The cloud copy is plain JSON a player can write: it gets the local save's repair.
            if (Data.Repair(device)) KeepDamaged(Seal(cloud).value_or(std::string()), "the cloud copy held values no build writes");
            return true;
        }
        engine::Log::Error("User: the cloud copy is not a readable profile; the local save is kept");
    }
    return LoadLocal();
}

bool User::LoadLocal() {
    const std::string stored = Store().GetString(kSaveKey);
    // No save at all, as on a first start, is not damage: no backup and no notice.
    if (stored.empty()) return false;
    const eLanguage device = Data.Option.Language;
    std::string reason;
    const std::optional<std::string> json = OpenEnvelope(stored, reason);
    if (!json) {
        KeepDamaged(stored, reason);
        return false;
    }
    if (!LoadJson(*json)) {
        KeepDamaged(stored, "its text is not a readable profile");
        return false;
    }
    // The repaired values stay in use and the load still succeeds; the backup keeps the text as it
    // was before the repair.
    if (Data.Repair(device)) KeepDamaged(stored, "it held values no build writes");
    return true;
}

bool User::LoadJson(std::string_view value) {
    if (value.empty()) return false;
    const engine::JsonStatus status = engine::JsonRecord::Overlay(value, Data);
    if (!status) {
        engine::Log::Error("User: refused a profile text: " + status.Error());
        return false;
    }
    return true;
}

bool User::KeepDamaged(const std::string& stored, std::string_view reason) {
    engine::Log::Error("User: the stored save cannot be read (" + std::string(reason) + "); it is kept under " +
                       BackupKey(1) + " and the profile starts anew");
    // The same damaged value can turn up again on the next start if the start-up save was skipped.
    // Storing it once more would push older backups out for nothing.
    if (!stored.empty() && Store().GetString(BackupKey(1)) != stored) {
        // Moves from the oldest slot down so that nothing is overwritten before it is copied: 2
        // goes to 3, 1 goes to 2, then the new value takes 1. What was in 3 is dropped.
        for (int i = kBackupCount; i > 1; --i) {
            if (Store().HasKey(BackupKey(i - 1))) Store().SetString(BackupKey(i), Store().GetString(BackupKey(i - 1)));
        }
        Store().SetString(BackupKey(1), stored);
    }
    return RaiseNotice();
}

bool User::RaiseNotice() {
    Store().SetString(kNoticeKey, "1");
    // One flush covers the notice and any backup set just before it, so its result speaks for
    // both.
    backupSafe_ = Store().Flush();
    return backupSafe_;
}

// The text is made from a copy, filled from the live record and then passed through Decrypt. A
// local save returns an empty string on success and on failure alike, so callers must read
// lastSaveOk_; a call that is not local leaves that flag alone.
std::string User::SaveJson(bool isLocal, bool force) {
    UserData copy;
    engine::JsonRecord::Overlay(engine::JsonRecord::ToValue(Data), copy);
    copy.Decrypt(Data);
    std::string json = engine::JsonRecord::ToText(copy);
    if (!isLocal) return json;
    const std::optional<std::string> sealed = Seal(json);
    if (!sealed) {
        engine::Log::Error("User: the profile could not be sealed; the previous save stays");
        lastSaveOk_ = false;
        return {};
    }
    // Without force, success means only that the store took the value. With force the flush must
    // succeed too, and it is not tried when the store refused the value.
    lastSaveOk_ = Store().SetString(kSaveKey, *sealed) && (!force || Store().Flush());
    if (!lastSaveOk_) engine::Log::Error("User: the profile could not be written; the previous save stays on disk");
    return {};
}

bool User::SaveData(bool force) {
    SaveJson(true, force);
    return lastSaveOk_;
}

void User::SaveOnLeave() {
    Data.TotalPlayTime = engine::Time::realtimeSinceStartup();
    // Forced to disk, since the process may end after a pause or quit without another chance to
    // save.
    SaveData(true);
}

void User::OnDestroy() {
    // An instance that never set the sources must not clear those of another one.
    if (optionSources_) {
        STRING::SetLanguageSource({});
        GameCtrl::SetOptionSource({});
    }
    DontDestroy::OnDestroy();
}

void User::OnApplicationPause(bool paused) {
    // Only going into the pause saves; coming back does nothing.
    if (paused) SaveOnLeave();
}

void User::OnApplicationQuit() { SaveOnLeave(); }
