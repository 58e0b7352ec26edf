#pragma once
// Facts about the installed application and the host, and the few services the game asks
// of the desktop: opening a web address, the clipboard, a quit request.
//
// Process-wide state (identifier, quit flag, clipboard, launcher, path overrides) lives
// here and is explicit: ResetForTests() restores every default, except that it leaves a
// launcher that opens nothing, so no test starts a browser. Main thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IOS };

// The languages a locale can name that the game tells apart; Other for any other language
// and for a locale that names none ("C", "POSIX", nothing set). Chinese without a region or
// script is plain Chinese; the region or script decides Traditional (TW, HK, MO, Hant) or
// Simplified (CN, SG, MY, Hans).
enum class SystemLanguage {
    Other,
    English,
    Korean,
    Japanese,
    Chinese,
    ChineseTraditional,
    ChineseSimplified,
    Indonesian,
    French,
    German,
    Russian,
    Thai,
    Spanish,
    Portuguese,
};

struct LocaleLanguage {
    SystemLanguage language = SystemLanguage::Other;
    std::string code;  // lower-case ISO 639 code ("ko", "pt"), "" when the locale names none
};

class Application {
public:
    // Receives an address that passed the scheme filter; returns whether it was handed on.
    using UrlLauncher = std::function<bool(const std::string& url)>;
    // Receives clipboard text for a desktop clipboard, when a window backend provides one.
    using ClipboardWriter = std::function<void(const std::string& text)>;

    // installation
    static const std::string& Version();
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static RuntimePlatform Platform();

    // language, read from LC_ALL, then LC_MESSAGES, then LANG (the first one set and non-empty)
    static LocaleLanguage SystemLocale();
    static SystemLanguage GetSystemLanguage();
    // "pt_BR.UTF-8", "zh_TW", "sr@latin", "C"; any text is accepted
    static LocaleLanguage ParseLocale(std::string_view locale);

    // folders: $XDG_DATA_HOME/onair (else ~/.local/share/onair) and $XDG_CACHE_HOME/onair
    // (else ~/.cache/onair). Relative XDG values are ignored, as the XDG rules ask. The
    // folders are not created here; writers create what they need.
    static std::filesystem::path DataPath();
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();
    // Replaces the data folder (both data paths) for tests and tools; an empty path restores it.
    static void SetDataPathOverride(std::filesystem::path path);

    // Accepts only http://, https:// and market:// addresses without control characters
    // or spaces; anything else is refused and logged. A market address has no store on
    // the desktop: it is logged and reported as not opened.
    static bool OpenURL(std::string_view url);
    // Replaces the launcher (the desktop opener by default); returns the previous one.
    static UrlLauncher SetUrlLauncher(UrlLauncher launcher);

    // The text stays readable in process even when no desktop clipboard is attached.
    static void SetClipboard(std::string text);
    static const std::string& Clipboard();
    static ClipboardWriter SetClipboardWriter(ClipboardWriter writer);

    // The frame loop polls the flag and shuts down at the end of the frame.
    static void Quit();
    static bool IsQuitRequested();

    static void ResetForTests();

    static constexpr std::string_view kFolderName = "onair";
    static constexpr std::string_view kDefaultIdentifier = "com.onair.game";

private:
    static bool LaunchWithDesktopOpener(const std::string& url);
};

}  // namespace engine
