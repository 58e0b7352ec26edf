/*
 * Fetches the version document in a coroutine and compares the version it offers with the
 * installed one. Inst makes sure a template exists before the base class supplies the instance,
 * OnAwake starts Fetch unless a check has already finished, and Fetch fills Data before it sets
 * VersionChecked. Both results are static, so they outlive the object. Until Data holds a version,
 * CheckVersion compares the installed version with itself and answers false.
 */
#include "core/VersionChecker.h"

#include <memory>
#include <vector>

#include "core/ExtensionCells.h"
#include "core/UtilPlatform.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr const char* kTemplate = "Prefab/VersionChecker";

// Every part between dots, empty parts kept.
std::vector<std::string_view> Parts(std::string_view version) {
    // The parts are views into the given text, which must outlive them. "1..2" gives "1", "" and
    // "2", and an empty text gives one empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

std::optional<VersionData> VersionChecker::Data;
bool VersionChecker::VersionChecked = false;

namespace {

const engine::RegisteredReset resetVersionCheck([] { VersionChecker::ResetForTests(); });

}  // namespace

VersionChecker* VersionChecker::Inst() {
    // A template registered earlier under this path is kept, so its own address stays in force.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void VersionChecker::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        root.AddComponent<VersionChecker>()->VersionURI = engine::Settings::String("services", "versionUri");
    });
}

void VersionChecker::ResetForTests() {
    Data.reset();
    VersionChecked = false;
}

void VersionChecker::OnAwake() {
    if (!VersionChecked) StartCoroutine(Fetch());
}

engine::Routine VersionChecker::Fetch() {
    if (!VersionURI.empty() && Util::IsNetworkAble(false)) {
        // shared with the answer, which may arrive after this routine was stopped
        auto reply = std::make_shared<std::optional<engine::WebRequest::Response>>();
        engine::WebRequest::Get(VersionURI, kTimeoutSeconds, [reply](const engine::WebRequest::Response& response) { *reply = response; });
        // A failed answer also fills the optional and ends the wait; success is judged afterwards.
        co_await engine::WaitUntil{[reply] { return reply->has_value(); }};
        if ((*reply)->ok && !(*reply)->body.empty()) {
            // Reading into a local first keeps a half-read document out of Data.
            VersionData read;
            if (engine::JsonStatus status = engine::JsonRecord::Overlay((*reply)->body, read)) {
                Data = read;
            } else {
                engine::Log::Warning("VersionChecker: the version document is unreadable: " + status.Error());
            }
        }
    }
    // Set after failures too, so a failed check is not repeated until a reset. A routine stopped
    // during the wait leaves it false, and a later awake fetches again.
    VersionChecked = true;
}

std::string VersionChecker::Version() {
    if (Data && !Data->aos.empty()) return Data->aos;
    return engine::Application::Version();
}

bool VersionChecker::CheckVersion() { return IsNewer(Version(), engine::Application::Version()); }

bool VersionChecker::IsNewer(const std::string& offered, const std::string& installed) {
    if (offered.empty()) return false;
    std::vector<std::string_view> mine = Parts(installed);
    std::vector<std::string_view> theirs = Parts(offered);
    for (std::size_t i = 0; i < theirs.size() && i < mine.size(); ++i) {
        int a = Extension::ToInt32(theirs[i]);
        int b = Extension::ToInt32(mine[i]);
        // The first differing part decides, as numbers: "1.10.0" beats "1.9.5" because 10 exceeds
        // 9, which a text comparison would get wrong.
        if (a != b) return a > b;
    }
    return false;
}
