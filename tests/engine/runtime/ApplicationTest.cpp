/*
 * Checks the process-wide services of Application: system language, folders, opening of addresses,
 * clipboard, identifier and the quit request. Language and folders are derived from environment
 * variables, which the tests replace through ScopedEnv and get back when it goes out of scope.
 * Launcher and clipboard writer are swapped for lambdas that record what reaches them. As this
 * state outlives a test, the fixture resets it before and after each one.
 */
#include "engine/runtime/Application.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sets (or, with nullopt, unsets) environment variables for one test and restores them.
class ScopedEnv {
public:
    // Copies the old value before changing it, since the pointer from getenv may not survive a
    // later setenv. A variable that was not set is saved as nullopt, so that it ends up unset
    // again and not empty. Returns itself so that calls can be chained.
    ScopedEnv& Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
        return *this;
    }
    ~ScopedEnv() {
        // Restores backwards because one name may be saved twice. The folder test sets
        // XDG_DATA_HOME to /data/xdg and then to relative/share: the second entry puts /data/xdg
        // back, and the first, applied last, the value from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first.c_str(), it->second);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, LocaleNamesMapToLanguagesAndCodes) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        const char* code;
    };
    // Encoding and modifier suffixes do not count, and letter case does not matter: ES_es gives
    // es. For Chinese the script or region picks the variant while the code stays zh; Hant
    // outweighs SG, which alone means Simplified. A language without an enumerator of its own
    // gives Other but keeps its code, as nl does, whereas C, POSIX, an empty name and k1 give no
    // code at all.
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean, "ko"},
        {"en_US.UTF-8", SystemLanguage::English, "en"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "ja"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh"},
        {"zh_HK", SystemLanguage::ChineseTraditional, "zh"},
        {"zh-Hant-SG", SystemLanguage::ChineseTraditional, "zh"},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_SG", SystemLanguage::ChineseSimplified, "zh"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese, "pt"},
        {"ES_es", SystemLanguage::Spanish, "es"},
        {"fr_CA@euro", SystemLanguage::French, "fr"},
        {"de_AT", SystemLanguage::German, "de"},
        {"ru_RU.KOI8-R", SystemLanguage::Russian, "ru"},
        {"th_TH", SystemLanguage::Thai, "th"},
        {"id_ID", SystemLanguage::Indonesian, "id"},
        {"nl_NL.UTF-8", SystemLanguage::Other, "nl"},
        {"sr_RS@latin", SystemLanguage::Other, "sr"},
        {"C.UTF-8", SystemLanguage::Other, ""},
        {"POSIX", SystemLanguage::Other, ""},
        {"", SystemLanguage::Other, ""},
        {"k1_XX", SystemLanguage::Other, ""},
    };
    for (const Case& c : cases) {
        const LocaleLanguage parsed = Application::ParseLocale(c.locale);
        EXPECT_EQ(parsed.language, c.language) << c.locale;
        EXPECT_EQ(parsed.code, c.code) << c.locale;
    }
}

TEST_F(ApplicationTest, SystemLanguageTakesTheFirstSetLocaleVariable) {
    {
        ScopedEnv env;
        env.Set("LC_ALL", "ja_JP.UTF-8").Set("LC_MESSAGES", "de_DE").Set("LANG", "ko_KR");
        EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Japanese);
    }
    {
        ScopedEnv env;
        // An empty LC_ALL counts as not set, so LC_MESSAGES decides, still ahead of LANG.
        env.Set("LC_ALL", "").Set("LC_MESSAGES", "de_DE").Set("LANG", "ko_KR");
        EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::German);
    }
    {
        ScopedEnv env;
        env.Set("LC_ALL", std::nullopt).Set("LC_MESSAGES", std::nullopt).Set("LANG", "th_TH.UTF-8");
        EXPECT_EQ(Application::SystemLocale().code, "th");
    }
    {
        ScopedEnv env;
        env.Set("LC_ALL", std::nullopt).Set("LC_MESSAGES", std::nullopt).Set("LANG", std::nullopt);
        EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Other);
    }
}

TEST_F(ApplicationTest, FoldersFollowXdgAndIgnoreRelativeValues) {
    ScopedEnv env;
    // With XDG_CACHE_HOME unset, the cache folder falls back to .cache under HOME, while the data
    // folder uses its own variable.
    env.Set("HOME", "/home/player").Set("XDG_DATA_HOME", "/data/xdg").Set("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(Application::DataPath(), "/data/xdg/onair");
    EXPECT_EQ(Application::PersistentDataPath(), Application::DataPath());
    EXPECT_EQ(Application::TemporaryCachePath(), "/home/player/.cache/onair");

    LogCapture log;
    // A relative path is passed over as if the variable were unset, which leads to .local/share
    // under HOME. The new value is seen at once, so the path is not kept from the earlier call.
    env.Set("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(Application::DataPath(), "/home/player/.local/share/onair");

    // The override is taken as it stands, with no onair folder appended; an empty one brings the
    // environment's answer back.
    Application::SetDataPathOverride("/tmp/onair-test");
    EXPECT_EQ(Application::DataPath(), "/tmp/onair-test");
    Application::SetDataPathOverride({});
    EXPECT_EQ(Application::DataPath(), "/home/player/.local/share/onair");
}

TEST_F(ApplicationTest, OnlyWebAddressesReachTheLauncher) {
    std::vector<std::string> launched;
    // Reports success for whatever it gets, so a false from OpenURL below means the address was
    // refused before the launcher was called.
    Application::SetUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case but must be exactly http or https, followed by
    // two slashes and a host. A space or line break anywhere refuses the address, and accepted
    // ones are passed on unchanged.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path?q=1", true},
        {"market://details?id=com.onair.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"httpx://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https:example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"https://example.com/terms", "http://example.com",
                                                  "HTTPS://Example.com/Path?q=1"}));
    // One warning for each of the 11 refused addresses among the 14 cases; the three opened ones
    // add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 11);
    EXPECT_TRUE(log.Contains("market://details?id=com.onair.game"));
}

TEST_F(ApplicationTest, ClipboardQuitAndIdentifierAreProcessStateThatResets) {
    std::string desktop;
    // The writer receives the text in addition to the copy that Clipboard() returns.
    Application::SetClipboardWriter([&](const std::string& text) { desktop = text; });
    Application::SetClipboard("player-42");
    EXPECT_EQ(Application::Clipboard(), "player-42");
    EXPECT_EQ(desktop, "player-42");

    EXPECT_EQ(Application::Identifier(), "com.onair.game");
    Application::SetIdentifier("org.example.onair");
    EXPECT_EQ(Application::Identifier(), "org.example.onair");

    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());

    Application::ResetForTests();
    EXPECT_EQ(Application::Clipboard(), "");
    EXPECT_EQ(Application::Identifier(), "com.onair.game");
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop);
}

}  // namespace
}  // namespace engine
