#pragma once
// AtomicFile: replaces a whole file so that a crash or a second writer never leaves it half
// written. The text goes to a temporary file next to it, is synced, and renamed over the
// file; then the folder is synced. Every write has a temporary name of its own
// ("<name>.tmp-<process id>-<count>"), so two processes writing the same file side by side
// each replace it whole and neither removes the other's temporary.
//
// Callers may rely on:
// - After a crash the file holds either the old or the new contents, never a mix.
// - RemoveLeftovers removes only temporaries of this process or of a process that no longer
//   runs (a crash), never those of a write still going on elsewhere.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Called once the temporary file is complete and synced, just before the rename.
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    // Writes text as the file's whole contents, making its folder when missing. False, with
    // the reason in *error, when it could not; the file is then as it was.
    static bool Write(const std::filesystem::path& file, std::string_view text, std::string* error,
                      const BeforeRename& beforeRename = {});
    // The temporary the next Write of this process to file will use.
    static std::filesystem::path NextTemporary(const std::filesystem::path& file);
    // The temporaries of file that crashed writes left (see above), removed; how many.
    static int RemoveLeftovers(const std::filesystem::path& file);
};

}  // namespace engine
