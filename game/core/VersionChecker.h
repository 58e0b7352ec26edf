#pragma once
// Asks once per process whether the store offers a newer version than the one installed:
// a web GET of a small JSON document {"aos": "1.2.10", "ios": "..."} at the address of the
// template's VersionURI (the "services.versionUri" setting). No address, no network, a
// time-out or a bad reply all count as no newer version, and the check never blocks.

#include <optional>
#include <string>

#include "core/DontDestroy.h"
#include "engine/runtime/Routine.h"
#include "engine/storage/JsonRecord.h"

struct VersionData {
    std::string aos;  // empty when the document names none
    std::string ios;  // read, not used

    ONAIR_JSON_FIELDS(aos, ios)
};

class VersionChecker final : public DontDestroy<VersionChecker> {
public:
    static constexpr float kTimeoutSeconds = 3;

    std::string VersionURI;

    static std::optional<VersionData> Data;
    static bool VersionChecked;

    // The offered version when the reply named one, else the installed version.
    static std::string Version();
    // Whether Version is newer than the installed version, comparing only the dotted parts
    // both have ("1.2.10" > "1.2.9"; "1.2" vs "1.2.1" is not newer).
    static bool CheckVersion();
    static bool IsNewer(const std::string& offered, const std::string& installed);

    static VersionChecker* Inst();
    static void RegisterTemplate();
    // Forgets the result, so a test can fetch again.
    static void ResetForTests();

protected:
    void OnAwake() override;

private:
    engine::Routine Fetch();
};
