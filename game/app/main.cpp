#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: onair [--headless] [--frames N]\n"
        "  --headless   run without a window or sound device, on a virtual clock\n"
        "  --frames N   stop after N frames (headless runs)\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || frames < 0) {
                std::fprintf(stderr, "onair: --frames takes a whole number, not '%s'\n", argv[i]);
                PrintUsage(stderr);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "onair: unknown option '%s'\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        }
    }
    (void)headless;
    (void)frames;
    return 0;
}
