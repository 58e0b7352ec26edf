/*
 * Pins how text is broken into lines and how labels and images get their size. The wrapping tests
 * need no fonts or game objects: a made-up width function feeds the wrapper, so each expected
 * break can be worked out by hand. The sizing tests build real labels through one fixture helper,
 * set a text, call a sizing helper or run a frame, then read back the lines and the rect. Where a
 * size depends on a font, it is compared with the label's own measurements rather than with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/eLanguage.h"
#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UISprites.h"
#include "support/RuntimeFixture.h"
#include "ui/UIFlexibleLabel.h"

namespace {

// every character 10 wide, a blank 5
float TenEach(std::string_view text) {
    float width = 0.0f;
    // DecodeNext moves pos past one whole character, which is why the loop has no step of its own.
    // A Japanese character of three bytes therefore counts as 10, not 30.
    for (std::size_t pos = 0; pos < text.size();) width += engine::Utf::DecodeNext(text, pos) == U' ' ? 5.0f : 10.0f;
    return width;
}

// The two modes leave different text behind. Word mode puts a blank after each word it emits, even
// the last one on a line, while character mode keeps the input's own blanks. A line has to stay
// below the width: in character mode "abc" at 20 breaks after each letter, because 10 + 10 already
// meets the limit.
TEST(WrapText, BreaksPerWordOrPerCharacterWithStrictWidthsLineLimitsAndTags) {
    struct Case {
        const char* what;
        bool perCharacter;
        const char* text;
        float width;
        // Zero means no limit, so those rows expect an empty overflow however many lines they
        // need.
        int maxLine;
        const char* fitting;
        const char* overflow;
    };
    // Worked example for a closing mark: at width 55 the five characters of "続けますか" take 50 and
    // would fit, but the full stop would make 60. It may not start a line, so か goes down with it
    // and four characters stay. In "はい「続け」" at 35 the bracket would end the first line at 30, so
    // it moves down, and the closing one then pulls け onto a third line.
    const Case cases[] = {
        {"words: 45 + 40 fits, 90 + 40 does not", false, "aaaa bbbb cccc", 100, 0, "aaaa bbbb \ncccc ", ""},
        {"words: an explicit break is a new line", false, "aa\nbb", 100, 0, "aa \nbb ", ""},
        {"words: blank runs collapse", false, "aa   bb", 100, 0, "aa bb ", ""},
        {"words: a word wider than the line leaves the first empty", false, "aaaaaaaaaaaa b", 100, 0,
         "\naaaaaaaaaaaa \nb ", ""},
        {"words: the line limit sends the rest to the overflow", false, "aaaa bbbb cccc dd", 100, 1, "aaaa bbbb ",
         "cccc dd "},
        {"characters: a width met exactly starts a new line", true, "abc", 20, 0, "a\nb\nc", ""},
        {"characters: an explicit break", true, "ab\ncd", 100, 0, "ab\ncd", ""},
        {"characters: past one line all overflows, the ending break dropped", true, "ab\ncd", 100, 1, "ab", "cd"},
        {"characters: a colour tag is free and whole, also across a break", true, "[ff0000]ab[-]c", 25, 0,
         "[ff0000]ab[-]\nc", ""},
        {"characters: an unclosed tag swallows the rest", true, "ab[cd", 100, 0, "ab", ""},
        {"characters: Japanese", true, "続けますか", 35, 0, "続けま\nすか", ""},
        {"characters: Thai", true, "ภาษาไทย", 45, 2, "ภาษา\nไทย", ""},
        // where a label would break: never inside a Thai word (its leading vowel stays with it),
        // before a closing mark or after an opening one; a run that cannot break goes down whole
        {"characters: a Thai word goes down whole", true, "ภาษาไทย", 55, 0, "ภาษา\nไทย", ""},
        {"characters: a closing mark takes its character down", true, "続けますか。", 55, 0, "続けます\nか。", ""},
        {"characters: an opening mark goes down with what it opens", true, "はい「続け」", 35, 0, "はい\n「続\nけ」", ""},
        {"characters: Chinese commas end their lines", true, "你好，世界", 25, 0, "你\n好，\n世界", ""},
        {"characters: what goes down overflows past the line limit", true, "続けますか。", 55, 1, "続けます", "か。"},
        {"characters: a tag before the moved character goes with it", true, "続けます[ff0000]か。", 55, 0,
         "続けます\n[ff0000]か。", ""},
        {"characters: Latin inside stays whole up to a blank", true, "続け OK", 45, 0, "続け \nOK", ""},
        {"words: Korean keeps its words", false, "계속 하시겠습니까", 60, 0, "계속 \n하시겠습니까 ", ""},
    };
    for (const Case& c : cases) {
        // The measuring function is passed in, so the breaks depend on TenEach alone and stay the
        // same whatever fonts are installed.
        const auto [fitting, overflow] = Util::WrapTextBy(&TenEach, c.perCharacter, c.text, c.width, c.maxLine);
        EXPECT_EQ(fitting, c.fitting) << c.what;
        EXPECT_EQ(overflow, c.overflow) << c.what;
    }
}

// Korean belongs with the word languages because it puts blanks between words. Thai writes its
// words without blanks and so goes with Japanese and Chinese.
TEST(WrapText, TheLanguageChoosesTheMode) {
    for (eLanguage language : {eLanguage::JPN, eLanguage::CHT, eLanguage::CHS, eLanguage::THA}) {
        EXPECT_TRUE(Util::WrapsPerCharacter(static_cast<int>(language)));
    }
    for (eLanguage language : {eLanguage::KOR, eLanguage::ENG, eLanguage::RUS, eLanguage::FRC}) {
        EXPECT_FALSE(Util::WrapsPerCharacter(static_cast<int>(language)));
    }
}

// Builds labels with a real font inside the runtime fixture, so line breaks and widths come from
// actual glyph advances.
class LabelSizing : public testing_support::RuntimeFixture {
protected:
    // The rect gets its size before the label is added. The height of 100 is only a starting
    // value, and tests that check a height expect it to be replaced. Callers use the returned
    // pointer without deleting it.
    engine::Label* MakeLabel(const char* font, int size, float width) {
        engine::GameObject* go = engine::GameObject::Create("label");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 100.0f});
        auto* label = go->AddComponent<engine::Label>();
        label->SetFont(font);
        label->SetFontSize(size);
        return label;
    }
};

TEST_F(LabelSizing, RealFontLinesStayInTheWidthAndCutTheTextAtTheirFirstCharacters) {
    struct Case {
        const char* font;
        const char* text;
        float width;
        // Null where the exact first break is not pinned; such a row still goes through the
        // general checks on count, content and width.
        const char* firstLine;
    };
    const Case cases[] = {
        {"DejaVu Sans", "The broadcast starts in five minutes", 200.0f, "The broadcast "},
        {"Noto Sans CJK KR", "방송이 곧 시작됩니다 준비하세요", 150.0f, "방송이 곧 "},
        {"Noto Sans CJK JP", "放送はまもなく始まります", 100.0f, "放送はま"},
        // four 24-pixel characters a line: a full stop never starts a line, an opening bracket never ends one
        {"Noto Sans CJK JP", "ああああ。いい", 96.0f, "あああ"},
        {"Noto Sans CJK JP", "あああ「いい」", 96.0f, "あああ"},
        {"Loma", "การถ่ายทอดสดกำลังจะเริ่ม", 120.0f, nullptr},
    };
    for (const Case& c : cases) {
        engine::Label* label = MakeLabel(c.font, 24, c.width);
        label->SetText(c.text);
        const std::vector<std::string> lines = Extension::GetLineStrings(label);
        // Stops here if nothing wrapped, since the row would then prove nothing about breaking.
        ASSERT_GT(lines.size(), 1u) << c.text;
        EXPECT_EQ(Util::GetLabelLine(label), static_cast<int>(lines.size()));
        // Joining the lines must give back the input byte for byte, so a break may neither drop
        // nor add a character. This is why the expected "The broadcast " keeps its blank at the
        // end of the line.
        std::string joined;
        for (const std::string& line : lines) joined += line;
        EXPECT_EQ(joined, c.text);
        for (const engine::LabelLine& line : label->lines()) EXPECT_LE(line.width, c.width) << c.text;
        if (c.firstLine) EXPECT_EQ(lines.front(), c.firstLine);
        // widths are the font's advances: a whole text is the sum of its characters
        EXPECT_NEAR(Extension::GetTextWidth(label, c.text),
                    Extension::GetTextWidth(label, lines.front()) +
                        Extension::GetTextWidth(label, std::string_view(c.text).substr(lines.front().size())),
                    0.01f);
    }
}

TEST_F(LabelSizing, ThaiLinesBreakBetweenWordsNeverBeforeAMark) {
    // a box just too narrow for "ภารกิจล้ม" (mission, fail): the word "ล้ม" and its tone mark go down whole
    engine::Label* label = MakeLabel("Loma", 24, 10.0f);
    // One pixel less than the phrase needs, so its last word cannot stay on the first line.
    const float width = Extension::GetTextWidth(label, "ภารกิจล้ม") - 1.0f;
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({width, 100.0f});
    label->SetText("ภารกิจล้มเหลว");
    const std::vector<std::string> lines = Extension::GetLineStrings(label);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ภารกิจ");
    // size() counts UTF-8 bytes, as substr does, so the slice covers the whole word including its
    // vowel and tone marks.
    EXPECT_EQ(lines[1].substr(0, std::string("ล้ม").size()), "ล้ม");
}

// A font size of zero and a width of zero are tested separately, and either one alone must give no
// lines.
TEST_F(LabelSizing, NoRoomLaysOutNothingAndResizeFreelyFitsTheText) {
    engine::Label* label = MakeLabel("DejaVu Sans", 0, 200.0f);
    label->SetText("no size");
    EXPECT_TRUE(label->lines().empty());
    label->SetFontSize(24);
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({0.0f, 50.0f});
    EXPECT_TRUE(label->lines().empty());

    label->SetText("Ready for the show?");
    // The rect is still zero wide here, so the new width has to come from the text itself and not
    // from the current layout.
    Util::ResizeFreely(label);
    const engine::Vector2 size = label->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_NEAR(size.x, label->GetTextWidth("Ready for the show?"), 1.0f);
    EXPECT_EQ(Util::GetLabelLine(label), 1);

    // The text is wider than 150, so the width stops at exactly that value and the rest has to
    // wrap, which makes the height grow.
    Util::SetResizeFreelyLabel(label, "Ready for the show? The crowd is waiting.", 150, true);
    auto* rect = label->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 150.0f);
    EXPECT_GT(Util::GetLabelLine(label), 1);
    EXPECT_GE(rect->sizeDelta().y, label->textSize().y - 1.0f);
}

// A label grown to its text is as tall as its lines, whether they come from its own line
// breaks, from wrapping at the width, or both.
TEST_F(LabelSizing, AFreelyResizedLabelIsAsTallAsItsLinesWithExplicitBreaks) {
    struct Case {
        const char* text;
        float width;
    };
    for (const Case& c : {Case{"one line", 40.0f}, Case{"one\ntwo\nthree", 30.0f}, Case{"first\nsecond\nthird\nfourth", 20.0f},
                          Case{"Ready for the show?\nThe crowd is waiting for you.", 150.0f}}) {
        SCOPED_TRACE(c.text);
        // Starts at 400, wider than any row asks for, so the asserted width can only come from the
        // resize call.
        engine::Label* label = MakeLabel("DejaVu Sans", 24, 400.0f);
        Util::SetResizeFreelyLabel(label, c.text, static_cast<int>(c.width), true);
        auto* rect = label->GetComponent<engine::RectTransform>();
        ASSERT_FLOAT_EQ(rect->sizeDelta().x, c.width);
        const int lines = Util::GetLabelLine(label);
        const float lineHeight = label->lines().front().height;
        // The height must be the line count times one line's height: three lines of height h give
        // 3h, within a pixel. The looser half-line tolerance below still fails if a whole line is
        // missing or extra.
        EXPECT_NEAR(rect->sizeDelta().y, lineHeight * static_cast<float>(lines), 1.0f) << lines << " lines";
        EXPECT_NEAR(rect->sizeDelta().y, label->textSize().y, lineHeight * 0.5f);
    }
}

// The fitter works during the frame update, so the rect is stale between SetText and Frames(1).
// Until SetFit is called it changes only the height and leaves the width at 160.
TEST_F(LabelSizing, AFitterFollowsTheTextAfterUpdate) {
    engine::Label* label = MakeLabel("DejaVu Sans", 24, 160.0f);
    auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
    auto* rect = label->GetComponent<engine::RectTransform>();
    label->SetText("one line");
    Frames(1);
    const float oneLine = rect->sizeDelta().y;
    EXPECT_NEAR(oneLine, label->textSize().y, 0.5f);
    label->SetText("a text that needs several lines at this width");
    Frames(1);
    EXPECT_GT(rect->sizeDelta().y, 2.0f * oneLine);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 160.0f);
    // With both axes fitted the width grows to the unwrapped text, so the same long text returns
    // to the height of one line.
    fitter->SetFit(true, true);
    Frames(1);
    EXPECT_NEAR(rect->sizeDelta().x, label->GetTextWidth(label->text()), 1.0f);
    EXPECT_NEAR(rect->sizeDelta().y, oneLine, 0.5f);
}

TEST_F(LabelSizing, AFlexibleLabelSizesItsLabelWhenEnabledAndOnUpdate) {
    engine::Label* label = MakeLabel("DejaVu Sans", 24, 10.0f);
    label->SetText("short");
    engine::GameObject* object = label->gameObject();
    // Enabling the component sizes the label at once, so the object stays inactive until Width and
    // FlexibleHeight are set. The starting width of 10 matches no expected result, so a skipped
    // sizing would show.
    object->SetActive(false);
    auto* flexible = object->AddComponent<UIFlexibleLabel>();
    flexible->Width = 180;
    flexible->FlexibleHeight = true;
    auto* rect = label->GetComponent<engine::RectTransform>();
    object->SetActive(true);
    EXPECT_NEAR(rect->sizeDelta().x, label->GetTextWidth("short"), 1.0f) << "narrower than Width: its own width";
    const float oneLine = rect->sizeDelta().y;

    // a longer text, sized by the call on the label and by the one on an ancestor
    engine::GameObject* panel = engine::GameObject::Create("panel");
    object->transform()->SetParent(panel->transform(), false);
    label->SetText("a text far too long for one line of the box");
    Util::UpdateFlexibleLabel(label);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 180.0f);
    const int lines = Util::GetLabelLine(label);
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(rect->sizeDelta().y, oneLine * static_cast<float>(lines), 0.5f);
    label->SetText("short");
    // Starting from the panel, the call has to reach the component on the child object.
    Util::UpdateFlexibleLabel(panel->transform());
    EXPECT_NEAR(rect->sizeDelta().x, label->GetTextWidth("short"), 1.0f);
    // The rect keeps the width of "short" although the text is now long, which shows that the call
    // skipped the disabled component.
    flexible->SetEnabled(false);
    label->SetText("a text far too long for one line of the box");
    Util::UpdateFlexibleLabel(panel->transform());
    EXPECT_NEAR(rect->sizeDelta().x, label->GetTextWidth("short"), 1.0f) << "a disabled one does nothing";

    // enabled before its object had a label: it finds the label added after it
    engine::GameObject* later = engine::GameObject::Create("later");
    later->AddComponent<engine::RectTransform>()->SetSizeDelta({10.0f, 100.0f});
    auto* early = later->AddComponent<UIFlexibleLabel>();
    auto* added = later->AddComponent<engine::Label>();
    added->SetFont("DejaVu Sans");
    added->SetFontSize(24);
    added->SetText("short");
    early->UpdateText();
    EXPECT_EQ(early->label(), added);
    EXPECT_NEAR(later->GetComponent<engine::RectTransform>()->sizeDelta().x, added->GetTextWidth("short"), 1.0f);
}

// The anchors stretch the child over its parent, so its laid-out height is 300 - 10 = 290 while
// its size delta stays -10. The two SetWidth overloads differ in which of these heights they write
// back.
TEST_F(LabelSizing, GraphicSizesReadTheSizeDeltaRectSizesTheLaidOutRect) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->AddComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 300.0f});
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({-20.0f, -10.0f});
    auto* image = child->AddComponent<engine::Image>();

    Extension::SetWidth(image, 50.0f);  // keeps the size-delta height
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(50.0f, -10.0f));
    Extension::SetWidth(rect, 50.0f);  // writes the laid-out height
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(50.0f, 290.0f));

    Extension::SetFlipX(rect, true);
    // Called twice on purpose: the flag sets the direction, and a version that merely negated the
    // scale would end up unflipped here.
    Extension::SetFlipX(rect, true);
    EXPECT_LT(child->transform()->localScale().x, 0.0f);
    Extension::SetFlipX(image, false);
    EXPECT_GT(child->transform()->localScale().x, 0.0f);
}

// The sprite is 200 by 100 and the box 50 by 80. The width allows a scale of 0.25 and the height
// 0.8; the smaller one wins, giving 50 by 25.
TEST_F(LabelSizing, ClampSizeKeepsTheSpriteAspect) {
    auto texture = std::make_unique<engine::Texture2D>(200, 100);
    auto sprite = engine::Sprite::Create(texture.get());
    engine::UISprites::Register("test/wide", sprite.get());
    engine::GameObject* go = engine::GameObject::Create("image");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite("test/wide");
    Util::ClampSize(image, 50.0f, 80.0f);
    EXPECT_EQ(go->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(50.0f, 25.0f));
    // The registry was given a raw pointer to a sprite this test owns, so the entry has to go
    // before the local sprite and texture are destroyed.
    engine::UISprites::Unregister("test/wide");
}

}  // namespace
