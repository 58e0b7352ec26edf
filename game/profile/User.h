#pragma once
// The owner of the live save record. Made on every pass through "Load": its creation makes
// a default record, takes the device language, loads (the cloud copy waiting in
// FirebaseManager::LoadedData, which is cleared either way, else the local save), migrates to the current tables and saves at once with a flush.
//
// The local save is the text envelope of the record's JSON under the preference "UserData".
// The envelope only keeps the text from a casual look. A stored value that cannot be read
// is never lost: before anything is saved over it, it is copied unchanged to the newest of
// a few numbered backup preferences, the player is told once (see DamagedSaveNotice), and
// the profile starts from the defaults. A cloud text that cannot be read changes nothing
// and the local save is used instead; a readable one gets the same repair as the local save
// (values no build writes put back in range, the player told). A preference file that
// cannot be read at all (kept aside by the store) raises the same notice.

#include <string>
#include <string_view>

#include "core/PlainTemplate.h"
#include "profile/UserData.h"

class User final : public PlainDontDestroy<User> {
public:
    static constexpr std::string_view kSaveKey = "UserData";
    // backups of damaged saves: "UserData.Damaged1" is the newest
    static constexpr std::string_view kBackupKey = "UserData.Damaged";
    static constexpr int kBackupCount = 3;
    // set while the player has not been told of a damaged save
    static constexpr std::string_view kNoticeKey = "UserData.DamagedNotice";
    // the message the lobby shows once for it
    static constexpr std::string_view kNoticeText = "txt_save_damaged";

    UserData Data;

    // loading
    // Loads as the creation does, without the migration and the save; true when a stored
    // text was merged.
    bool LoadJson();
    // Lays one whole valid record's JSON over Data. Anything else (empty, not JSON, a
    // value of the wrong kind or range anywhere) is refused and changes nothing.
    bool LoadJson(std::string_view value);

    // saving
    // Not local: the plain JSON, nothing stored. Local: stores the envelope (flushed with
    // force) and returns "".
    std::string SaveJson(bool isLocal, bool force);
    // True only when the save was stored and, with force, written to disk; a save that
    // fails leaves the previous one in place.
    bool SaveData(bool force);

    // Whether a damaged save was set aside and the player not told yet; Clear after telling.
    static bool DamagedSaveNotice();
    static void ClearDamagedSaveNotice();

protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool LoadLocal();
    // Copies the stored value (when there is one) to the backups and raises the notice;
    // true once flushed.
    bool KeepDamaged(const std::string& stored, std::string_view reason);
    bool RaiseNotice();
    void SaveOnLeave();

    // false while a damaged save's backup is not safely on disk: the start-up save waits
    bool backupSafe_ = true;
    bool lastSaveOk_ = false;
    bool optionSources_ = false;  // this instance feeds STRING and GameCtrl its options
};
