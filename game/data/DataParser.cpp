#include "data/DataParser.h"

#include <utility>

#include "core/DataSecurity.h"
#include "core/UtilCrypto.h"
#include "data/DataParserChecker.h"
#include "data/DataParserError.h"
#include "data/TableIntegrity.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

// Calls `line` for every line of `text`: lines end at a line feed, a carriage return, or a
// carriage return followed by a line feed; the last line needs no terminator, and a
// terminator at the very end does not start another line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit line) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        cells.emplace_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) {
            return cells;
        }
        start = bar + 1;
    }
}

}  // namespace

DataParserBase::DataParserBase(std::string recordName)
    : mRecordName(std::move(recordName)), mBaseFileName("Data/" + mRecordName) {}

bool DataParserBase::Load() {
    return LoadFile(mBaseFileName);
}

bool DataParserBase::LoadFile(const std::string& filePath) {
    // The file's text is needed only while the table loads: it is released at once.
    engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(filePath);
    if (asset == nullptr) {
        return false;
    }
    const std::string stored = asset->text();
    engine::Resources::UnloadAsset(asset);
    if (stored.empty()) {
        return false;
    }
    if (!DataParserChecker::Confirm(mRecordName, TableIntegrity::Hash(stored))) {
        DataParserError::Value = true;
        engine::Log::Once(engine::LogLevel::Error, "DataParser.check." + mRecordName,
                          "data file " + filePath + " failed its integrity check; the table stays empty");
        return false;
    }
    // A file that passes its check and still does not open is treated like a failed check:
    // the table stays empty and the start error is raised, so the build goes on.
    static const DataSecurity dataSecurity = DataSecurity::ForTables();
    const auto plain = Util::DecryptString(stored, dataSecurity.Key(), dataSecurity.IV());
    if (plain.Failed() || !plain.text) {
        DataParserError::Value = true;
        engine::Log::Once(engine::LogLevel::Error, "DataParser.envelope." + mRecordName,
                          "data file " + filePath + " passed its check but does not decrypt; the table stays empty");
        return false;
    }
    LoadText(*plain.text);
    return true;
}

void DataParserBase::LoadText(std::string_view plainText) {
    ReadLine = 0;
    ForEachLine(plainText, [this](std::string_view line) {
        ParseData(SplitCells(line), ReadLine);
        ++ReadLine;
    });
}

bool DataParserBase::ParseData(std::vector<std::string> inputData, int lineCount) {
    // Lines are counted from 1 in every log line, as an editor shows them.
    SetContext(mBaseFileName, lineCount + 1);
    BeginRow(std::move(inputData));
    Parse();
    EndRow();
    return true;
}

void DataParserBase::LogDataError() const {
    engine::Log::Once(
        engine::LogLevel::Warning, "DataParser.row." + mRecordName + "." + FailReason(),
        mBaseFileName + ": row dropped at line " + std::to_string(ReadLine + 1) + " (" + FailReason() + ")");
}
