// tablepack: checks and seals the data-table sources for the build.
//
//   tablepack --tables <dir> --resources <dir> --codes <header> --val1 <n> [--stamp <file>] [--cells-only 1]
//
// Writes <resources>/Data/<Record> for every built table (an empty file for a table
// without rows) and the expected-code header; prints one line per table; exits 1 with
// every error listed when a source has errors, writing nothing. --cells-only skips the
// checks across tables, for sets of sample rows that stand alone.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "TablePacker.h"
#include "engine/base/NumberParse.h"

namespace {

int Usage() {
    std::cerr << "usage: tablepack --tables <dir> --resources <dir> --codes <header> --val1 <n> [--stamp <file>] "
                 "[--cells-only 1]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    if (argc % 2 == 0 || !options.count("--tables") || !options.count("--resources") || !options.count("--codes") ||
        !options.count("--val1")) {
        return Usage();
    }
    const auto val1 = engine::ParseInt32(options["--val1"]);
    if (!val1) {
        std::cerr << "tablepack: --val1 must be a 32-bit integer\n";
        return 2;
    }

    const tablepack::PackResult result =
        tablepack::PackTables(options["--tables"], options.count("--cells-only") && options["--cells-only"] == "1");
    if (!result.Ok()) {
        for (const std::string& error : result.Errors) {
            std::cerr << error << "\n";
        }
        std::cerr << "tablepack: " << result.Errors.size() << " error(s); no table written\n";
        return 1;
    }

    const std::filesystem::path data = std::filesystem::path(options["--resources"]) / "Data";
    bool written = true;
    for (const tablepack::PackedTable& table : result.Tables) {
        written = tablepack::WriteIfChanged(data / table.Record, table.StoredText) && written;
        std::cout << table.Record << "\t" << table.Rows << " rows\tcode " << table.Code << "\n";
    }
    written =
        tablepack::WriteIfChanged(options["--codes"], tablepack::ExpectedCodesHeader(result.Tables, *val1)) && written;
    if (options.count("--stamp")) {
        written = tablepack::WriteIfChanged(options["--stamp"], "packed\n") && written;
        std::error_code touched;
        std::filesystem::last_write_time(options["--stamp"], std::filesystem::file_time_type::clock::now(), touched);
    }
    if (!written) {
        std::cerr << "tablepack: could not write the outputs\n";
        return 1;
    }
    return 0;
}
