// artpack --art DIR [--more-art DIR]... --resources DIR --cache DIR [--uses TABLE]... [--uses-column TABLE:COLUMN:SET]... [--jobs N] [--stamp FILE]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ArtBuild.h"

int main(int argc, char** argv) {
    artpack::ArtOptions options;
    std::string stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--art") options.art = value;
        else if (flag == "--more-art") options.moreArt.emplace_back(value);
        else if (flag == "--resources") options.resources = value;
        else if (flag == "--cache") options.cache = value;
        else if (flag == "--uses") options.uses.emplace_back(value);
        else if (flag == "--uses-column") {
            // TABLE:COLUMN:SET
            const std::string spec = value;
            const size_t last = spec.rfind(':'), middle = spec.rfind(':', last == std::string::npos ? last : last - 1);
            if (last == std::string::npos || middle == std::string::npos) {
                std::fprintf(stderr, "artpack: --uses-column takes TABLE:COLUMN:SET, not %s\n", value);
                return 2;
            }
            options.columnUses.push_back({spec.substr(0, middle), std::atoi(spec.substr(middle + 1, last - middle - 1).c_str()),
                                          spec.substr(last + 1)});
        }
        else if (flag == "--jobs") options.jobs = std::max(1, std::atoi(value));
        else if (flag == "--stamp") stamp = value;
        else {
            std::fprintf(stderr, "artpack: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (options.art.empty() || options.resources.empty() || options.cache.empty()) {
        std::fprintf(stderr, "usage: artpack --art DIR [--more-art DIR]... --resources DIR --cache DIR [--uses TABLE]... [--uses-column TABLE:COLUMN:SET]... [--jobs N] [--stamp FILE]\n");
        return 2;
    }
    if (!artpack::ArtBuild(options).Run()) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << "packed\n";
    return 0;
}
