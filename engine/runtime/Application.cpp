/*
 * Keeps the process-wide application state in one function-local object and answers questions
 * about locale, folders, clipboard and quitting from it or from the environment. A locale string
 * goes from the environment through the parser to a language value; folder paths come from the XDG
 * variables, then from the home folder. An address is filtered first and only then handed to the
 * installed launcher or, without one, to a spawned desktop opener. Nothing here locks the state,
 * so callers must share one thread.
 */
#include "engine/runtime/Application.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#ifndef ONAIR_VERSION
#define ONAIR_VERSION "0.0.0"
#endif

// POSIX leaves this declaration to the program; it is passed to the spawn call so the opener
// inherits the environment, desktop session variables included.
extern char** environ;

namespace engine {

namespace {

struct ApplicationState {
    std::string identifier{Application::kDefaultIdentifier};
    // Empty means no override: DataPath then works the folder out from the environment.
    std::filesystem::path dataOverride;
    // Empty means the built-in desktop opener is used.
    Application::UrlLauncher launcher;
    Application::ClipboardWriter clipboardWriter;
    std::string clipboard;
    bool quitRequested = false;
};

// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Maps ASCII only: the result does not change with the C locale, and the bytes of other UTF-8
// characters pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool IsAsciiLetters(std::string_view text) {
    for (char c : text) {
        char l = Lower(c);
        if (l < 'a' || l > 'z') return false;
    }
    // Empty text passes the loop untested, so it is turned down here.
    return !text.empty();
}

// A variable set to nothing counts as unset. The pointer belongs to the environment: copy the text
// before anything changes the variable.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    // getpwuid_r puts the entry's strings in this buffer, so pw_dir is valid only within this
    // call; the return below copies it into a path.
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with a null result, so both have to be tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    // The error_code form reports a missing temporary folder here instead of throwing.
    std::error_code ec;
    std::filesystem::path fallback = std::filesystem::temp_directory_path(ec);
    if (ec) fallback = "/tmp";
    Log::Once(LogLevel::Warning, "Application:NoHome",
              "Application: no home folder (HOME unset, no password entry); using " + fallback.string());
    return fallback;
}

// An XDG base folder from its variable, or home/<fallback> when unset or not absolute.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* value = NonEmptyEnv(variable)) {
        std::filesystem::path path(value);
        if (path.is_absolute()) return path;
        Log::Once(LogLevel::Warning, std::string("Application:RelativeXdg:") + variable,
                  std::string("Application: ignoring relative ") + variable + "=" + value);
    }
    return HomeFolder() / fallbackBelowHome;
}

bool HasSchemePrefix(std::string_view lowered, std::string_view scheme) {
    const size_t rest = scheme.size() + 3;
    return lowered.size() > rest && lowered.compare(0, scheme.size(), scheme) == 0 &&
           lowered.compare(scheme.size(), 3, "://") == 0 && lowered[rest] != '/';
}

}  // namespace

const std::string& Application::Version() {
    static const std::string version = ONAIR_VERSION;
    return version;
}

// The reference is to the live string, so a later SetIdentifier shows through it.
const std::string& Application::Identifier() { return State().identifier; }

void Application::SetIdentifier(std::string identifier) {
    if (identifier.empty()) {
        Log::Warning("Application: empty identifier ignored; keeping " + State().identifier);
        return;
    }
    State().identifier = std::move(identifier);
}

RuntimePlatform Application::Platform() { return RuntimePlatform::Desktop; }

LocaleLanguage Application::ParseLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; a "-" separator (zh-Hant-TW) is read too.
    std::string_view head = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // With <= the loop runs once even for empty text, so parts has at least one entry and front()
    // below is valid. "zh-Hant-TW" gives "zh", "hant", "tw".
    while (start <= head.size()) {
        size_t end = head.find_first_of("_-", start);
        if (end == std::string_view::npos) end = head.size();
        parts.push_back(LowerAscii(head.substr(start, end - start)));
        start = end + 1;
    }
    LocaleLanguage result;
    const std::string& code = parts.front();
    // The length test turns away "C", "POSIX" and empty text, which keep Other and an empty code.
    if (code.size() < 2 || code.size() > 3 || !IsAsciiLetters(code)) return result;
    result.code = code;

    if (code == "zh") {
        result.language = SystemLanguage::Chinese;
        // The first part that decides wins: "zh_Hans_HK" is Simplified because "hans" comes before
        // "hk".
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "tw" || p == "hk" || p == "mo" || p == "hant") {
                result.language = SystemLanguage::ChineseTraditional;
                break;
            }
            if (p == "cn" || p == "sg" || p == "my" || p == "hans") {
                result.language = SystemLanguage::ChineseSimplified;
                break;
            }
        }
        return result;
    }
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", SystemLanguage::English},  {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},
        {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},   {"ru", SystemLanguage::Russian},    {"th", SystemLanguage::Thai},
        {"es", SystemLanguage::Spanish},  {"pt", SystemLanguage::Portuguese},
    };
    // A code missing from the table, such as "sr", is still returned in result.code while the
    // language stays Other.
    for (const auto& [iso, language] : kCodes) {
        if (code == iso) result.language = language;
    }
    return result;
}

LocaleLanguage Application::SystemLocale() {
    // The first non-empty variable decides even when it names no language: LC_ALL=C with
    // LANG=ko_KR gives Other.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = NonEmptyEnv(variable)) return ParseLocale(value);
    }
    return {};
}

SystemLanguage Application::GetSystemLanguage() { return SystemLocale().language; }

std::filesystem::path Application::DataPath() {
    // The override is returned as given, without kFolderName added.
    if (!State().dataOverride.empty()) return State().dataOverride;
    return XdgFolder("XDG_DATA_HOME", ".local/share") / kFolderName;
}

std::filesystem::path Application::PersistentDataPath() { return DataPath(); }

// The data override does not reach this folder.
std::filesystem::path Application::TemporaryCachePath() {
    return XdgFolder("XDG_CACHE_HOME", ".cache") / kFolderName;
}

void Application::SetDataPathOverride(std::filesystem::path path) { State().dataOverride = std::move(path); }

bool Application::OpenURL(std::string_view url) {
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
    // refused as control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            Log::Warning("Application: refused to open an address with a space or control character");
            return false;
        }
    }
    // The lowered copy serves the scheme tests only; the address is passed on in its own case, as
    // paths can depend on it.
    const std::string lowered = LowerAscii(url);
    if (HasSchemePrefix(lowered, "market")) {
        Log::Warning("Application: no store on this platform; not opening " + std::string(url));
        return false;
    }
    if (!HasSchemePrefix(lowered, "http") && !HasSchemePrefix(lowered, "https")) {
        Log::Warning("Application: refused to open an address that is not http, https or market: " +
                     std::string(url));
        return false;
    }
    const std::string address(url);
    const UrlLauncher& launcher = State().launcher;
    return launcher ? launcher(address) : LaunchWithDesktopOpener(address);
}

Application::UrlLauncher Application::SetUrlLauncher(UrlLauncher launcher) {
    // The caller can keep the returned launcher and put it back later; passing an empty one brings
    // back the desktop opener.
    return std::exchange(State().launcher, std::move(launcher));
}

bool Application::LaunchWithDesktopOpener(const std::string& url) {
    // An argument vector, never a shell line: the address reaches the opener as one word.
    std::string program = "xdg-open";
    std::string argument = url;
    // posix_spawnp takes pointers to non-const characters, hence the local copies; the null ends
    // the list.
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty input, so it cannot read from the terminal of the game.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error number is the return value, not errno. The program is looked up in PATH.
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error(std::string("Application: cannot start the desktop opener xdg-open: ") + std::strerror(error));
        return false;
    }
    // The opener may outlive the call (some desktops wait for the browser); reap it aside
    // so it never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR tries again; any other result ends the thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True means that the opener was started, not that a page was shown: its exit status is
    // dropped.
    return true;
}

void Application::SetClipboard(std::string text) {
    ApplicationState& state = State();
    // Stored before the writer runs, so Clipboard() already gives the new text inside it.
    state.clipboard = std::move(text);
    if (state.clipboardWriter) state.clipboardWriter(state.clipboard);
}

const std::string& Application::Clipboard() { return State().clipboard; }

// A new writer is not sent the text already held; it first hears of the next SetClipboard.
Application::ClipboardWriter Application::SetClipboardWriter(ClipboardWriter writer) {
    return std::exchange(State().clipboardWriter, std::move(writer));
}

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::ResetForTests() {
    // The assignment empties the launcher, and an empty one means the real opener, so the harmless
    // launcher has to be set after it.
    State() = ApplicationState{};
    State().launcher = [](const std::string& url) {
        Log::Debug("Application: opener disabled; not opening " + url);
        return false;
    };
}

}  // namespace engine
