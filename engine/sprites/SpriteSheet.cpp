/*
 * Turns the text of a packed sprite set into definitions, pages and ready Sprite objects. Load
 * reads the text and page files from disk, while FromText takes both from its caller; each runs
 * Parse and then Build on a new sheet. Parse converts pixel positions counted from the top into
 * bottom-left rects, UVs and pivots. After Build, definitions_ and sprites_ share one index and
 * byName_ maps a name to it, so Find and GetSprite agree on the entry.
 */
#include "engine/sprites/SpriteSheet.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Stops at the first word that is missing or not an integer.
bool ReadWords(std::istringstream& words, std::initializer_list<int*> into) {
    for (int* value : into) {
        if (!(words >> *value)) return false;
    }
    return true;
}

}  // namespace

// Reads one record per line (scale, page or sprite); an unknown kind or a bad value fails the
// whole text. pageFiles is appended to and must arrive empty, while definitions is cleared here.
bool SpriteSheet::Parse(std::string_view text, int& scale, std::vector<std::string>& pageFiles,
                        std::vector<SpriteDefinition>& definitions, std::string& error) {
    scale = 1;
    std::vector<Vector2> pageSizes;
    struct Raw {
        std::string name;
        // x and y count from the page's top-left corner; offsetX and offsetY give the trimmed
        // rect's place from the top-left of the untrimmed picture.
        int page, x, y, w, h, offsetX, offsetY, fullW, fullH;
    };
    // Sprites are kept raw until the loop ends, because a scale line may follow them and changes
    // their texel size.
    std::vector<Raw> raws;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        bool ok = false;
        if (kind == "scale") {
            ok = static_cast<bool>(words >> scale) && scale > 0;
        } else if (kind == "page") {
            int index = 0, w = 0, h = 0;
            std::string file;
            // Pages must be numbered 0, 1, 2 in the order they appear, so that a page's index is
            // also its position in pageFiles and pageSizes.
            ok = (words >> index >> file) && ReadWords(words, {&w, &h}) &&
                 index == static_cast<int>(pageFiles.size()) && w > 0 && h > 0;
            if (ok) {
                pageFiles.push_back(file);
                pageSizes.push_back({static_cast<float>(w), static_cast<float>(h)});
            }
        } else if (kind == "sprite") {
            Raw r{};
            // A page must be declared before its sprites, since its size is needed to check that
            // the rect lies inside it.
            ok = (words >> r.name) &&
                 ReadWords(words, {&r.page, &r.x, &r.y, &r.w, &r.h, &r.offsetX, &r.offsetY, &r.fullW, &r.fullH}) &&
                 r.page >= 0 && r.page < static_cast<int>(pageSizes.size()) && r.w > 0 && r.h > 0 &&
                 r.x >= 0 && r.y >= 0 && r.x + r.w <= pageSizes[r.page].x && r.y + r.h <= pageSizes[r.page].y;
            if (ok) raws.push_back(r);
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
    }
    const float ppu = kPixelsPerUnitAt1x * static_cast<float>(scale);
    definitions.clear();
    for (const Raw& r : raws) {
        const Vector2 page = pageSizes[r.page];
        SpriteDefinition d;
        d.name = r.name;
        d.page = r.page;
        // Flips y: on a page 256 high, y 10 and h 20 give a bottom of 226.
        const float bottom = page.y - static_cast<float>(r.y + r.h);
        d.rect = Rect(static_cast<float>(r.x), bottom, static_cast<float>(r.w), static_cast<float>(r.h));
        d.uv = Rect(d.rect.x / page.x, d.rect.y / page.y, d.rect.width / page.x, d.rect.height / page.y);
        d.untrimmedSize = {static_cast<float>(r.fullW), static_cast<float>(r.fullH)};
        // Rows trimmed off below the sprite: fullH 100, offsetY 10 and h 60 leave 30.
        const float trimBottom = static_cast<float>(r.fullH - r.offsetY - r.h);
        // The untrimmed centre as a fraction of the trimmed rect, which can fall outside 0..1.
        // With fullW 100, offsetX 20 and w 40 the x is (50 - 20) / 40 = 0.75.
        d.pivot = {(r.fullW * 0.5f - static_cast<float>(r.offsetX)) / static_cast<float>(r.w),
                   (r.fullH * 0.5f - trimBottom) / static_cast<float>(r.h)};
        // At scale 2 there are 200 pixels per unit, so a texel is 0.005 units.
        d.texelSize = {1.0f / ppu, 1.0f / ppu};
        definitions.push_back(std::move(d));
    }
    return true;
}

std::unique_ptr<SpriteSheet> SpriteSheet::Load(std::string_view set, std::string_view platform) {
    const std::string base = "Sprites/" + std::string(platform) + "/";
    const std::filesystem::path file = Resources::FindFile(base + std::string(set) + ".txt");
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();

    int scale = 1;
    std::vector<std::string> pageFiles;
    std::vector<SpriteDefinition> definitions;
    std::string error;
    if (!Parse(text.str(), scale, pageFiles, definitions, error)) {
        Log::Once(LogLevel::Error, "sprite-sheet:" + file.string(), file.string() + ": malformed sprite set, " + error);
        return nullptr;
    }
    std::vector<std::unique_ptr<Texture2D>> pages;
    for (const std::string& pageFile : pageFiles) {
        // Page names are relative to the folder of the text file. One unreadable page drops the
        // whole set, as the definitions refer to pages by index.
        auto page = Texture2D::FromFile((file.parent_path() / pageFile).string());
        if (!page) {
            Log::Once(LogLevel::Error, "sprite-page:" + pageFile, file.string() + ": page " + pageFile + " cannot be read");
            return nullptr;
        }
        page->SetName(pageFile);
        pages.push_back(std::move(page));
    }
    auto sheet = std::unique_ptr<SpriteSheet>(new SpriteSheet());
    if (!sheet->Build(set, scale, std::move(definitions), std::move(pages))) return nullptr;
    return sheet;
}

// pages must follow the order of the page lines; only their number is compared. Failure gives
// nullptr without a log entry.
std::unique_ptr<SpriteSheet> SpriteSheet::FromText(std::string_view set, std::string_view text,
                                                   std::vector<std::unique_ptr<Texture2D>> pages) {
    int scale = 1;
    std::vector<std::string> pageFiles;
    std::vector<SpriteDefinition> definitions;
    std::string error;
    if (!Parse(text, scale, pageFiles, definitions, error) || pageFiles.size() != pages.size()) return nullptr;
    auto sheet = std::unique_ptr<SpriteSheet>(new SpriteSheet());
    if (!sheet->Build(set, scale, std::move(definitions), std::move(pages))) return nullptr;
    return sheet;
}

bool SpriteSheet::Build(std::string_view set, int scale, std::vector<SpriteDefinition> definitions,
                        std::vector<std::unique_ptr<Texture2D>> pages) {
    name_ = std::string(set);
    pixelsPerUnit_ = kPixelsPerUnitAt1x * static_cast<float>(scale);
    pages_ = std::move(pages);
    definitions_ = std::move(definitions);
    sprites_.reserve(definitions_.size());
    for (size_t i = 0; i < definitions_.size(); ++i) {
        const SpriteDefinition& d = definitions_[i];
        // d.page is in range: Parse checked it against the declared pages, and both callers pass
        // one texture for each of those.
        auto sprite = Sprite::Create(pages_[static_cast<size_t>(d.page)].get(), d.rect, d.pivot, pixelsPerUnit_);
        sprite->SetName(d.name);
        sprites_.push_back(std::move(sprite));
        // emplace keeps the first of two equal names; the later one stays in definitions_ but
        // cannot be found by name.
        byName_.emplace(d.name, i);
    }
    return true;
}

// The pointer aims into definitions_, which is not changed after Build, so it holds for as long as
// the sheet lives.
const SpriteDefinition* SpriteSheet::Find(std::string_view sprite) const {
    const auto found = byName_.find(std::string(sprite));
    return found == byName_.end() ? nullptr : &definitions_[found->second];
}

Sprite* SpriteSheet::GetSprite(std::string_view sprite) const {
    const auto found = byName_.find(std::string(sprite));
    return found == byName_.end() ? nullptr : sprites_[found->second].get();
}

Texture2D* SpriteSheet::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

std::int64_t SpriteSheet::textureMemory() const {
    std::int64_t total = 0;
    for (const auto& page : pages_) total += page->runtimeMemorySize();
    return total;
}

}  // namespace engine
