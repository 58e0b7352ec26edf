// artpack --art DIR [--more-art DIR]... --resources DIR --cache DIR [--uses TABLE]... [--uses-column TABLE:COLUMN:SET[:SKIPCOLUMN=VALUE]]... [--jobs N] [--stamp FILE]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ArtBuild.h"

int main(int argc, char** argv) {
    artpack::ArtOptions options;
    std::string stamp;
    // Flags and values are taken two at a time, and i + 1 < argc keeps argv[i + 1] a real
    // argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--art") options.art = value;
        else if (flag == "--more-art") options.moreArt.emplace_back(value);
        else if (flag == "--resources") options.resources = value;
        else if (flag == "--cache") options.cache = value;
        else if (flag == "--uses") options.uses.emplace_back(value);
        else if (flag == "--uses-column") {
            // TABLE:COLUMN:SET[:SKIPCOLUMN=VALUE]; a SET of @N is the set named by column N
            std::vector<std::string> parts;
            std::string spec = value;
            // Cuts off the piece before each colon and erases it with the colon; what remains
            // after the last one is pushed below. "a:3:icons" gives "a", "3" and "icons".
            for (size_t colon; (colon = spec.find(':')) != std::string::npos; spec.erase(0, colon + 1)) {
                parts.push_back(spec.substr(0, colon));
            }
            parts.push_back(spec);
            // Looked up only with four parts, so npos together with four parts means a skip
            // condition without its "=".
            const size_t equals = parts.size() == 4 ? parts[3].find('=') : std::string::npos;
            if ((parts.size() != 3 && parts.size() != 4) || (parts.size() == 4 && equals == std::string::npos)) {
                std::fprintf(stderr, "artpack: --uses-column takes TABLE:COLUMN:SET[:SKIPCOLUMN=VALUE], not %s\n", value);
                return 2;
            }
            artpack::ArtOptions::ColumnUse use;
            use.table = parts[0];
            use.column = std::atoi(parts[1].c_str());
            use.set = parts[2];
            // "@2" becomes setColumn 2 with an empty set name.
            if (!use.set.empty() && use.set[0] == '@') {
                use.setColumn = std::atoi(use.set.c_str() + 1);
                use.set.clear();
            }
            if (parts.size() == 4) {
                // Splits at the first "=", so "4=a=b" skips rows by column 4 and the value "a=b".
                use.skipColumn = std::atoi(parts[3].substr(0, equals).c_str());
                use.skipValue = parts[3].substr(equals + 1);
            }
            options.columnUses.push_back(std::move(use));
        }
        else if (flag == "--jobs") options.jobs = std::max(1, std::atoi(value));
        else if (flag == "--stamp") stamp = value;
        else {
            std::fprintf(stderr, "artpack: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // These three folders have no usable default, so a run without one of them ends before any
    // work, with the same code 2 as a bad option.
    if (options.art.empty() || options.resources.empty() || options.cache.empty()) {
        std::fprintf(stderr, "usage: artpack --art DIR [--more-art DIR]... --resources DIR --cache DIR [--uses TABLE]... [--uses-column TABLE:COLUMN:SET[:SKIPCOLUMN=VALUE]]... [--jobs N] [--stamp FILE]\n");
        return 2;
    }
    if (!artpack::ArtBuild(options).Run()) return 1;
    // Written after a successful run only; a failed build returns 1 above and leaves an existing
    // stamp as it was.
    if (!stamp.empty()) std::ofstream(stamp) << "packed\n";
    return 0;
}
