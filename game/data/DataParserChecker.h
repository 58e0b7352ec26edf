#pragma once
// Decides whether a data file may be read: its integrity code must be the one the table
// packer recorded for its record type when the build made the file. The expected codes
// are compiled in from the packer's list, record names and codes both masked with Val1.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DataParserChecker {
public:
    struct Entry {
        std::u16string MaskedName;
        std::int32_t MaskedCode = 0;
    };

    static const std::int32_t Val1;

    // True only when the list has an entry for the record type `key` and it holds `code`.
    static bool Confirm(std::string_view key, std::int32_t code);

    // Tests only: replaces the compiled-in list until the guard is destroyed, so a test
    // can check files it wrote itself. Entries are plain names and codes.
    class ScopedList {
    public:
        explicit ScopedList(const std::vector<std::pair<std::string, std::int32_t>>& plain);
        ~ScopedList();
        ScopedList(const ScopedList&) = delete;
        ScopedList& operator=(const ScopedList&) = delete;
    };

private:
    using Map = std::unordered_map<std::u16string, std::int32_t>;
    static const Map& Dic();
    static const Map* sOverride;
};
