#pragma once
// File operations on the documents folder, for development tools (the game's own data lives
// in the preference store, never in these files).
//
// The documents folder is the application's data folder (engine::Application::DataPath()).
// A file name is a path relative to it; one that is absolute or climbs out of it with ".."
// is refused: logged as an error, with "" for its path and nothing read or written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace Util {

// The full path of filename inside the documents folder, or "" when filename is refused.
std::string pathForDocumentsFile(std::string_view filename);
// The whole text of the file, or "" when it does not exist (or is refused).
std::string LoadText(std::string_view filename);
// Writes (appends, with append) the current local date and time as one line when writeDate,
// then contents; logs "[WriteTxtFile] <full path>". False, with the error logged, when the file
// cannot be written.
bool WriteTxtFile(std::string_view filename, std::string_view contents, bool writeDate, bool append);
// Creates or truncates the file and writes str and a line end. False when it cannot.
bool WriteStringToFile(std::string_view filename, std::string_view str);
// Deletes the file when it exists.
void RemoveFile(std::string_view filename);
// The names, without extension, of the files in the folder path that match "*<filter>*.<ext>"
// ("*.<ext>" for an empty filter), in name order; nullopt when the folder does not exist.
std::optional<std::vector<std::string>> GetFileNames(std::string_view path, std::string_view filter,
                                                     std::string_view filterExt);
// Writes the texture's pixels as "<its name>.png" in the documents folder. False, and nothing
// written, for a null texture or a file that cannot be written.
bool SavePNG(const engine::Texture2D* texture);
// Where a captured picture would go: the documents folder, as for pathForDocumentsFile.
std::string GetPathCamera(std::string_view filename);
// The non-empty parts joined by "/" (no leading or trailing "/").
std::string PathCombine(const std::vector<std::string>& pathArray);

}  // namespace Util
