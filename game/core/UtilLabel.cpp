/*
 * Breaks text into lines that fit a pixel width, sizes labels to their text, scales images, and
 * sets the size or mirroring of UI rectangles. Wrapping takes its widths from a measuring
 * function, which WrapText supplies from a label, and hands back the fitting text and the
 * overflow. The label sizing functions write a size and then read the label's measurements again,
 * so the order of their steps matters. Several functions keep working lists in static storage; a
 * list holds one call's data at a time, so such a function must not be entered again while it
 * runs.
 */
#include "core/UtilLabel.h"

#include <algorithm>
#include <cmath>

#include "core/STRING.h"
#include "core/eLanguage.h"
#include "engine/base/Utf.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineBreaking.h"
#include "ui/UIFlexibleLabel.h"

namespace Util {

namespace {

// 2.5 gives 2 and 3.5 gives 4. nearbyint follows the current floating-point rounding mode, so the
// results hold only while that mode is left at its default.
float Round(float value) { return std::nearbyint(value); }  // the default rounding: halves to even

// Null for a null component, so callers can test the rectangle alone and cover both cases.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// Any number outside these four, an unknown one included, falls to wrapping by word.
bool WrapsPerCharacter(int language) {
    return language == static_cast<int>(eLanguage::JPN) || language == static_cast<int>(eLanguage::CHT) ||
           language == static_cast<int>(eLanguage::CHS) || language == static_cast<int>(eLanguage::THA);
}

// A null label measures every piece as 0, so with a positive maxLineWidth only the line breaks in
// the text itself then start new lines.
std::array<std::string, 2> WrapText(engine::Label* label, std::string_view text, float maxLineWidth, int maxLine,
                                    bool /*ignoreColorTag*/) {
    return WrapTextBy([label](std::string_view piece) { return Extension::GetTextWidth(label, piece); },
                      WrapsPerCharacter(STRING::CurrentLanguage()), text, maxLineWidth, maxLine);
}

// Fills lines greedily in one pass, by character or by word. Once a piece would open a line beyond
// maxLine, overflowing stays set and everything after it goes to the second string without being
// measured.
std::array<std::string, 2> WrapTextBy(const TextMeasure& width, bool perCharacter, std::string_view text,
                                      float maxLineWidth, int maxLine) {
    std::string fitting, overflow;
    int lines = 1;
    float lineWidth = 0.0f;
    bool overflowing = false;
    if (perCharacter) {
        // Tokens: a colour tag "[...]" (no width), or one character. Lines break where a label
        // would break them: at the last chance on the line before a token that may not start
        // one (a closing mark, the inside of a Thai word), else before the token itself.
        struct Token {
            std::string_view text;
            int character;  // index among the characters; -1 for a tag
        };
        static std::vector<Token> tokens;  // reused: one text wraps at a time
        static std::vector<char32_t> characters;
        static std::vector<char> chances;
        tokens.clear();
        characters.clear();
        for (std::size_t pos = 0; pos < text.size();) {
            if (text[pos] == '[') {
                const std::size_t close = text.find(']', pos);
                if (close == std::string_view::npos) break;  // an unclosed tag swallows the rest
                tokens.push_back({text.substr(pos, close - pos + 1), -1});
                pos = close + 1;
            } else {
                const std::size_t start = pos;
                characters.push_back(engine::Utf::DecodeNext(text, pos));
                tokens.push_back({text.substr(start, pos - start), static_cast<int>(characters.size()) - 1});
            }
        }
        // Tags are left out of characters, so the break rules see the characters on both sides of
        // a tag as neighbours. chances is indexed by token.character, not by the token's place in
        // the list.
        engine::LineBreaking::Chances(characters, chances);
        std::size_t lineStart = 0;                 // where the current line begins in fitting
        std::size_t chanceAt = std::string::npos;  // its last chance to break, in fitting
        float widthBeforeChance = 0.0f;
        std::size_t tagsFrom = std::string::npos;  // the tags just before the next character
        for (const Token& token : tokens) {
            if (overflowing) {
                overflow += token.text;
                continue;
            }
            const bool lineBreak = token.text == "\n";
            const bool tag = token.character < 0;
            const float w = tag ? 0.0f : width(token.text);
            // Strictly less, so a line exactly maxLineWidth wide does not fit: with characters 10
            // wide and a limit of 30, two stay on a line.
            if (lineWidth + w < maxLineWidth && !lineBreak) {
                if (tag) {
                    if (tagsFrom == std::string::npos) tagsFrom = fitting.size();
                } else {
                    if (chances[static_cast<std::size_t>(token.character)] != 0) {
                        // Tags directly before a character go with it: the break falls in front of
                        // the first of them, or they would stay behind at the end of the old line.
                        chanceAt = tagsFrom != std::string::npos ? tagsFrom : fitting.size();
                        widthBeforeChance = lineWidth;
                    }
                    tagsFrom = std::string::npos;
                }
                fitting += token.text;
                lineWidth += w;
                continue;
            }
            ++lines;
            // what goes down with the token: the line's end from its last chance, when the
            // token may not start a line itself
            std::string moved;
            float movedWidth = 0.0f;
            const bool mayStart = tag || chances[static_cast<std::size_t>(token.character)] != 0 ||
                                  engine::LineBreaking::IsBlank(characters[static_cast<std::size_t>(token.character)]);
            if (!lineBreak && !mayStart && chanceAt != std::string::npos && chanceAt > lineStart) {
                moved = fitting.substr(chanceAt);
                movedWidth = lineWidth - widthBeforeChance;
                fitting.resize(chanceAt);
            }
            // Both offsets belong to the line just ended; kept, they could cut the text at a place
            // before the new line.
            chanceAt = std::string::npos;
            tagsFrom = std::string::npos;
            if (maxLine > 0 && lines > maxLine) {
                overflowing = true;
                overflow += moved;
                if (!lineBreak) overflow += token.text;
            } else if (lineBreak) {
                fitting += '\n';
                lineStart = fitting.size();
                lineWidth = 0.0f;
            } else {
                fitting += '\n';
                lineStart = fitting.size();
                // The character after this tag then gets its chance at lineStart, which the test
                // above refuses, so the tag is not parted from it.
                if (tag) tagsFrom = lineStart;
                fitting += moved;
                fitting += token.text;
                lineWidth = movedWidth + w;
            }
        }
        return {fitting, overflow};
    }
    std::string spaced;
    spaced.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            // The added spaces make the line break a piece of its own when the text is split at
            // spaces below.
            spaced += " \n ";
        } else {
            spaced += c;
        }
    }
    const float space = width(" ");
    std::size_t start = 0;
    // After the last piece start is size + 1, which ends the loop. An empty text makes one pass
    // with an empty piece and returns two empty strings.
    while (start <= spaced.size()) {
        std::size_t end = spaced.find(' ', start);
        if (end == std::string::npos) end = spaced.size();
        const std::string_view piece = std::string_view(spaced).substr(start, end - start);
        start = end + 1;
        // Empty pieces are copied too, so runs of spaces survive in the overflow, while the
        // fitting text drops them.
        if (overflowing) {
            overflow += piece;
            overflow += ' ';
            continue;
        }
        if (piece.empty()) continue;
        const bool lineBreak = piece == "\n";
        const float w = width(piece);
        // Each word brings its trailing space into lineWidth, but the test leaves out the space
        // after the new word. With words 30 wide, a space of 5 and a limit of 70, the second word
        // gives 35 + 30 = 65 and fits; the third starts a new line. A word is never split.
        if (lineWidth + w < maxLineWidth && !lineBreak) {
            fitting += piece;
            fitting += ' ';
            lineWidth += w + space;
            continue;
        }
        ++lines;
        if (maxLine > 0 && lines > maxLine) {
            overflowing = true;
            if (!lineBreak) {
                overflow += piece;
                overflow += ' ';
            }
        } else if (lineBreak) {
            fitting += '\n';
            lineWidth = 0.0f;
        } else {
            fitting += '\n';
            fitting += piece;
            fitting += ' ';
            lineWidth = w + space;
        }
    }
    return {fitting, overflow};
}

int GetLabelLine(engine::Label* label) { return label ? label->lineCount() : 1; }

// A line runs from its first character to the first character of the next one, the last line to
// the end of the text. firstCharIndex is used as a byte offset into the string.
std::vector<std::string> GetLabelLines(engine::Label* label) {
    std::vector<std::string> lines;
    if (!label) return lines;
    const std::string& text = label->text();
    const std::vector<engine::LabelLine>& laid = label->lines();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const std::size_t from = static_cast<std::size_t>(laid[i].firstCharIndex);
        const std::size_t to = i + 1 < laid.size() ? static_cast<std::size_t>(laid[i + 1].firstCharIndex) : text.size();
        // The comparison keeps the unsigned subtraction from wrapping round when the next line
        // does not start later.
        std::string line = text.substr(from, to > from ? to - from : 0);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void ResizeFreely(engine::Label* label) {
    engine::RectTransform* rect = RectOf(label);
    if (!rect) return;
    // The width is written first, with the old height kept, so that preferredHeight is read with
    // the new width in place.
    const float width = label->preferredWidth();
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    rect->SetSizeDelta({width, label->preferredHeight()});
}

// Fits the label to its text first and leaves it so when that is narrower than width; otherwise
// width becomes the limit. Without flexibleHeight the height from the first fit stays.
void UpdateResizeFreelyLabel(engine::Label* label, float width, bool flexibleHeight) {
    engine::RectTransform* rect = RectOf(label);
    if (!rect) return;
    ResizeFreely(label);
    if (rect->rect().width < width) return;
    // one line's height: the text's own line breaks already make its preferred height that
    // many lines tall, and the count below counts them again
    const float lineHeight = label->preferredHeight() / static_cast<float>(std::max(1, GetLabelLine(label)));
    rect->SetSizeDelta({width, rect->sizeDelta().y});
    if (flexibleHeight) rect->SetSizeDelta({width, lineHeight * static_cast<float>(GetLabelLine(label))});
}

void SetResizeFreelyLabel(engine::Label* label, std::string text, int width, bool flexibleHeight) {
    if (!label) return;
    // The text goes in before the sizing, which measures what the label holds.
    label->SetText(std::move(text));
    UpdateResizeFreelyLabel(label, static_cast<float>(width), flexibleHeight);
}

void UpdateFlexibleLabel(engine::Label* label) {
    if (!label) return;
    if (auto* flexible = label->GetComponent<UIFlexibleLabel>()) flexible->UpdateText();
}

void UpdateFlexibleLabel(engine::Component* component) {
    if (!component) return;
    // Shared by all calls: an UpdateText that led back here would refill the list under the
    // running loop.
    static std::vector<UIFlexibleLabel*> found;
    component->GetComponentsInChildren<UIFlexibleLabel>(found);
    for (UIFlexibleLabel* flexible : found) {
        if (flexible->enabled()) flexible->UpdateText();
    }
}

void SetSpriteSize(engine::Image* image, float maxWidth, float maxHeight) {
    engine::RectTransform* rect = RectOf(image);
    if (!rect) return;
    const float w = rect->rect().width, h = rect->rect().height;
    // The other side follows in proportion: a 200 x 100 image with a maxWidth of 100 becomes 100 x
    // 50. An image within both limits keeps its size.
    if (maxWidth < w && w != 0.0f) rect->SetSizeDelta({maxWidth, Round(maxWidth / w * h)});
    if (maxHeight < h && h != 0.0f) rect->SetSizeDelta({Round(w * maxHeight / h), maxHeight});
}

// Works from the present size, so calls add up: where the anchors do not stretch the rectangle,
// 0.5 applied twice leaves a quarter of each side.
void SetSpriteSize(engine::Image* image, float rate) {
    engine::RectTransform* rect = RectOf(image);
    if (rect) rect->SetSizeDelta(rect->rect().size() * rate);
}

// The longer side of the sprite picks the argument, and the other side follows in proportion: 200
// x 100 with w = 100 gives 100 x 50, and 100 x 200 with h = 100 gives 50 x 100. A square goes by
// h. Smaller sprites are enlarged the same way.
void ClampSize(engine::Image* image, float w, float h) {
    engine::RectTransform* rect = RectOf(image);
    if (!rect) return;
    image->SetNativeSize();
    const engine::Sprite* sprite = image->resolvedSprite();
    const float nw = sprite ? sprite->rect().width : rect->rect().width;
    const float nh = sprite ? sprite->rect().height : rect->rect().height;
    // Avoids dividing by zero; the size set by SetNativeSize then stays.
    if (nw <= 0.0f || nh <= 0.0f) return;
    if (nw <= nh) {
        rect->SetSizeDelta({Round(nw * h / nh), h});
    } else {
        rect->SetSizeDelta({w, Round(w / nw * nh)});
    }
}

}  // namespace Util

namespace Extension {

float GetTextWidth(engine::Label* label, std::string_view data) { return label ? label->GetTextWidth(data) : 0.0f; }

// Unlike Util::GetLabelLines, this keeps the line breaks at the ends of the lines.
std::vector<std::string> GetLineStrings(engine::Label* label) {
    std::vector<std::string> out;
    if (!label) return out;
    const std::vector<engine::LabelLine>& lines = label->lines();
    const std::string& text = label->text();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t from = static_cast<std::size_t>(lines[i].firstCharIndex);
        const std::size_t to = i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].firstCharIndex) : text.size();
        // substr throws for a start beyond the end of the string, so from is held to the text's
        // size.
        out.push_back(text.substr(std::min(from, text.size()), to > from ? to - from : 0));
    }
    return out;
}

// The forms on a rectangle need a non-null pointer.
engine::Vector2 GetSize(const engine::RectTransform* rect) { return rect->rect().size(); }
float GetWidth(const engine::RectTransform* rect) { return rect->rect().width; }
float GetHeight(const engine::RectTransform* rect) { return rect->rect().height; }
void SetSize(engine::RectTransform* rect, const engine::Vector2& size) { rect->SetSizeDelta(size); }
// The height written back is the laid-out one, which equals the size delta when the anchors do not
// stretch the rectangle vertically; SetHeight does the same with the width.
void SetWidth(engine::RectTransform* rect, float width) { rect->SetSizeDelta({width, rect->rect().height}); }
void SetHeight(engine::RectTransform* rect, float height) { rect->SetSizeDelta({rect->rect().width, height}); }

// The forms on a graphic need one that has a rect transform, since RectOf's result is used
// unchecked. They read and write the size delta, so the side not being set keeps its exact value.
engine::Vector2 GetSize(const engine::Graphic* graphic) { return Util::RectOf(graphic)->sizeDelta(); }
float GetWidth(const engine::Graphic* graphic) { return GetSize(graphic).x; }
float GetHeight(const engine::Graphic* graphic) { return GetSize(graphic).y; }
void SetSize(engine::Graphic* graphic, const engine::Vector2& size) { Util::RectOf(graphic)->SetSizeDelta(size); }
void SetWidth(engine::Graphic* graphic, float width) { SetSize(graphic, {width, GetHeight(graphic)}); }
void SetHeight(engine::Graphic* graphic, float height) { SetSize(graphic, {GetWidth(graphic), height}); }

void SetFlipX(engine::RectTransform* rect, bool flip) {
    engine::Transform* t = rect->transform();
    engine::Vector3 scale = t->localScale();
    // Taking the magnitude first makes the call repeatable: a scale of -1.5 becomes 1.5 for flip
    // false and stays -1.5 for true, however often it is set.
    scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
    t->SetLocalScale(scale);
}

void SetFlipX(engine::Graphic* graphic, bool flip) { SetFlipX(Util::RectOf(graphic), flip); }

void RebuildLayoutGroups(engine::RectTransform* rect) {
    static std::vector<engine::ContentSizeFitter*> fitters;
    rect->gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(fitters);
    // The backward walk relies on the list naming an object before its descendants. Fitters run
    // before the groups so that the groups arrange sizes already fitted.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        if ((*it)->enabled()) (*it)->Fit();
    }
    static std::vector<engine::LayoutGroup*> groups;
    rect->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(groups);
    for (engine::LayoutGroup* group : groups) {
        if (group->enabled()) group->Rebuild();
    }
}

void ForceMeshUpdate(engine::RectTransform* rect) {
    if (!rect) return;
    static std::vector<engine::Label*> labels;
    rect->GetComponentsInChildren<engine::Label>(labels);
    for (engine::Label* label : labels) {
        if (label->enabled()) label->ForceMeshUpdate();
    }
}

}  // namespace Extension
