/*
 * Reads, writes, lists and deletes files below the application's data path. Each function that
 * touches the disk first turns its name into a path through Inside and stops when that gives
 * nothing. The writers then meet in WriteFile, which creates folders and reports failed writes. No
 * state is kept between calls; PathCombine only joins strings and checks nothing.
 */
#include "core/UtilFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"

namespace Util {

namespace {

namespace fs = std::filesystem;

// The file inside the documents folder, or nullopt when the name would leave it.
std::optional<fs::path> Inside(std::string_view filename) {
    fs::path relative(filename);
    // A rooted right-hand side would replace the data folder in the join below instead of
    // extending it, so roots are refused first.
    bool escapes = relative.has_root_path() || relative.has_root_name();
    // Judged part by part on the text alone: "a/../b" is refused although it would end up inside,
    // while "a..b" passes.
    for (const fs::path& part : relative) {
        if (part == "..") escapes = true;
    }
    if (escapes) {
        engine::Log::Error("file name leaves the documents folder, refused: '" + std::string(filename) + "'");
        return std::nullopt;
    }
    return engine::Application::DataPath() / relative;
}

bool WriteFile(const fs::path& file, std::string_view text, bool append) {
    std::error_code error;
    // The error is not looked at: if the folder is missing afterwards, the stream fails to open
    // and the check below reports it.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, append ? std::ios::binary | std::ios::app : std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails late still shows in the stream state
    // tested next.
    out.close();
    if (!out) {
        engine::Log::Error("cannot write '" + file.string() + "'");
        return false;
    }
    return true;
}

}  // namespace

std::string pathForDocumentsFile(std::string_view filename) {
    std::optional<fs::path> file = Inside(filename);
    return file ? file->string() : std::string();
}

std::string LoadText(std::string_view filename) {
    std::optional<fs::path> file = Inside(filename);
    if (!file) return {};
    std::ifstream in(*file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteTxtFile(std::string_view filename, std::string_view contents, bool writeDate, bool append) {
    std::optional<fs::path> file = Inside(filename);
    if (!file) return false;
    std::string text;
    // Only the date gets a line end; when appending, contents must bring its own or the next entry
    // continues on the same line.
    if (writeDate) text = engine::Format("{0}", engine::DateTime::Now()) + "\n";
    text += contents;
    if (!WriteFile(*file, text, append)) return false;
    engine::Log::Debug("[WriteTxtFile] " + file->string());
    return true;
}

bool WriteStringToFile(std::string_view filename, std::string_view str) {
    std::optional<fs::path> file = Inside(filename);
    if (!file) return false;
    std::string text(str);
    text += '\n';
    return WriteFile(*file, text, false);
}

void RemoveFile(std::string_view filename) {
    std::optional<fs::path> file = Inside(filename);
    if (!file) return;
    std::error_code error;
    // A folder or a missing file fails the test and is left alone.
    if (fs::is_regular_file(*file, error)) fs::remove(*file, error);
}

std::optional<std::vector<std::string>> GetFileNames(std::string_view path, std::string_view filter,
                                                     std::string_view filterExt) {
    std::optional<fs::path> folder = Inside(path);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
    std::string suffix = "." + std::string(filterExt);
    std::vector<std::string> names;
    // A folder that cannot be opened gives an end iterator, hence an empty list, not nullopt.
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().filename().string();
        // The size test comes first because the unsigned subtraction would wrap for a name shorter
        // than the suffix.
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        // the filter must match inside the part before the extension
        if (!filter.empty() && name.substr(0, name.size() - suffix.size()).find(filter) == std::string::npos) continue;
        names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

bool SavePNG(const engine::Texture2D* texture) {
    if (!texture) return false;
    std::optional<fs::path> file = Inside(texture->name() + ".png");
    if (!file) return false;
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // Leaving before WriteFile keeps an existing picture from being truncated.
    if (png.empty()) return false;
    return WriteFile(*file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), false);
}

std::string GetPathCamera(std::string_view filename) { return pathForDocumentsFile(filename); }

std::string PathCombine(const std::vector<std::string>& pathArray) {
    std::string path;
    for (const std::string& part : pathArray) {
        if (part.empty()) continue;
        // With {"", "a", "", "b"} the result is "a/b".
        if (!path.empty()) path += '/';
        path += part;
    }
    return path;
}

}  // namespace Util
