#pragma once
// One run of the art packer: every folder of the art tree is a sprite set (an atlas or a
// collection, by the folder's name) and every SVG in it a sprite (by the file's name).
// Each set is written at 1x and 2x as <Set>.txt and <Set>_<page>.png under
// <resources>/Sprites/<scale>/. The definition text holds, per line:
//   scale <n>
//   page <index> <file> <width> <height>
//   sprite <name> <page> <x> <y> <w> <h> <offsetX> <offsetY> <fullWidth> <fullHeight>
// with pixel positions from the top-left. A bad source, a duplicate name or a sprite that a
// table names and no source provides fails the run with the name and where it is used.

#include <filesystem>
#include <string>
#include <vector>

namespace artpack {

struct ArtOptions {
    std::filesystem::path art;
    // more trees packed like `art` (generated pictures); a folder of the same name adds to that set
    std::vector<std::filesystem::path> moreArt;
    std::filesystem::path resources;
    std::filesystem::path cache;
    std::vector<std::filesystem::path> uses;  // tables of "sprite|set" rows
    // tables naming sprites in one column (0-based; a cell may list several, joined by '&'),
    // of one set or of the set a second column names; rows whose `skipColumn` holds
    // `skipValue` name none (an animated map item names a skin, not a sprite), and "none"
    // and empty cells name none
    struct ColumnUse {
        std::filesystem::path table;
        int column = 0;
        std::string set;
        int setColumn = -1;
        int skipColumn = -1;
        std::string skipValue;
    };
    std::vector<ColumnUse> columnUses;
    int jobs = 4;
};

class ArtBuild {
public:
    explicit ArtBuild(ArtOptions options);

    // Writes every set; false after reporting each fault on standard error.
    bool Run();

private:
    struct SetSource {
        std::string name;
        std::vector<std::filesystem::path> svgs;
    };

    bool Scan();
    bool CheckUses() const;
    bool Rasterise();
    bool WriteSet(const SetSource& set, int scale);
    void RemoveStaleOutputs(int scale) const;
    std::filesystem::path CachedPng(const SetSource& set, const std::filesystem::path& svg, int scale) const;

    ArtOptions options_;
    std::vector<SetSource> sets_;
    std::vector<std::string> written_;
};

}  // namespace artpack
