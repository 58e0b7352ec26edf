#include "data/DataParser.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/DataSecurity.h"
#include "core/UtilCrypto.h"
#include "data/DataParserChecker.h"
#include "data/DataParserError.h"
#include "data/SharedFileBuffer.h"
#include "data/TableIntegrity.h"
#include "engine/base/Log.h"
#include "engine/base/MappedFile.h"
#include "engine/base/PageBuffer.h"
#include "engine/base/Utf.h"
#include "engine/resources/Resources.h"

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

#if defined(__SSE2__)
// One bit pair per unit of the eight UTF-16LE units at `bytes` that is a line end.
int LineEndBits(const unsigned char* bytes) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi16(eight, _mm_set1_epi16('\n')), _mm_cmpeq_epi16(eight, _mm_set1_epi16('\r'))));
}
#endif

// The first line end (a line feed or carriage return unit) of UTF-16LE `bytes` at or after
// unit `from`; `units` when there is none. Eight units are tested at a time where the
// machine has 128-bit integer vectors, then four in a 64-bit word.
std::size_t NextLineEnd(const unsigned char* bytes, std::size_t units, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    constexpr std::uint64_t kHighs = 0x8000800080008000ull;
    const auto hasUnit = [](std::uint64_t four, std::uint64_t unit) {
        const std::uint64_t x = four ^ (unit * kOnes);
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + 8 <= units; i += 8) {
        if (const int bits = LineEndBits(bytes + 2 * i); bits != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(bits))) / 2;
        }
    }
#endif
    if (std::endian::native == std::endian::little) {
        for (; i + 4 <= units; i += 4) {
            std::uint64_t four;
            std::memcpy(&four, bytes + 2 * i, sizeof four);
            if (hasUnit(four, '\n') || hasUnit(four, '\r')) break;
        }
    }
    for (; i < units; ++i) {
        if (bytes[2 * i + 1] == 0 && (bytes[2 * i] == '\n' || bytes[2 * i] == '\r')) return i;
    }
    return units;
}

// The number of line-end units of UTF-16LE `bytes`, as many units at a time as NextLineEnd.
std::size_t CountLineEnds(const unsigned char* bytes, std::size_t units) {
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    constexpr std::uint64_t kLows = 0x7FFF7FFF7FFF7FFFull;
    // The top bit of every unit of `x` that is zero, and of no other.
    const auto zeroUnits = [](std::uint64_t x) { return ~(((x & kLows) + kLows) | x) & ~kLows; };
    std::size_t count = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= units; i += 8) {
        count += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(LineEndBits(bytes + 2 * i)))) / 2;
    }
#endif
    if (std::endian::native == std::endian::little) {
        for (; i + 4 <= units; i += 4) {
            std::uint64_t four;
            std::memcpy(&four, bytes + 2 * i, sizeof four);
            count += static_cast<std::size_t>(
                std::popcount(zeroUnits(four ^ ('\n' * kOnes)) | zeroUnits(four ^ ('\r' * kOnes))));
        }
    }
    for (; i < units; ++i) {
        count += (bytes[2 * i + 1] == 0 && (bytes[2 * i] == '\n' || bytes[2 * i] == '\r')) ? 1 : 0;
    }
    return count;
}

// The buffer of this thread's SharedFileBuffer scope, made at its first file: only the pages
// the files touch become resident.
struct SharedPages {
    std::unique_ptr<engine::PageBuffer> pages;
    bool lent = false;
};
thread_local SharedPages* tSharedPages = nullptr;

}  // namespace

SharedFileBuffer::SharedFileBuffer() : owner_(tSharedPages == nullptr) {
    if (owner_) tSharedPages = new SharedPages;
}

SharedFileBuffer::~SharedFileBuffer() {
    if (!owner_) return;
    delete tSharedPages;
    tSharedPages = nullptr;
}

char* SharedFileBuffer::Lend(std::size_t size) {
    SharedPages* shared = tSharedPages;
    if (shared == nullptr || shared->lent || size > kLimit) return nullptr;
    if (!shared->pages) shared->pages = std::make_unique<engine::PageBuffer>(kLimit);
    shared->lent = shared->pages->data() != nullptr;
    return shared->pages->data();
}

void SharedFileBuffer::GiveBack() {
    if (tSharedPages != nullptr) tSharedPages->lent = false;
}

DataParserBase::DataParserBase(std::string recordName)
    : mRecordName(std::move(recordName)), mBaseFileName("Data/" + mRecordName) {}

bool DataParserBase::Load() {
    return LoadFile(mBaseFileName);
}

bool DataParserBase::LoadFile(const std::string& filePath) {
    const std::filesystem::path file = engine::Resources::FindFile(filePath);
    if (file.empty()) {
        engine::Log::Once(engine::LogLevel::Warning, "resource-missing:" + filePath,
                          "resource not found: '" + filePath + "'");
        return false;
    }
    // The stored text is read where the file's cached pages are (MappedFile) and decoded into
    // pages that live only while the table loads: the part past the plain text goes back once
    // it is decrypted, and the rest line by line as the rows are read, so a large table's
    // text and rows are not resident together. A smaller file is decoded into the shared
    // buffer while a batch loads (SharedFileBuffer).
    std::unique_ptr<engine::PageBuffer> buffer;
    char* data = nullptr;
    struct Lent {
        bool shared = false;
        ~Lent() {
            if (shared) SharedFileBuffer::GiveBack();
        }
    } lent{};
    std::size_t plainSize = 0;
    {
        const engine::MappedFile mapped(file);
        const std::string_view stored = mapped.bytes();
        if (stored.empty()) {
            return false;
        }
        if (!DataParserChecker::Confirm(mRecordName, TableIntegrity::Hash(stored))) {
            DataParserError::Value = true;
            engine::Log::Once(engine::LogLevel::Error, "DataParser.check." + mRecordName,
                              "data file " + filePath + " failed its integrity check; the table stays empty");
            return false;
        }
        const std::size_t room = stored.size() / 4 * 3 + 3;
        data = SharedFileBuffer::Lend(room);
        lent.shared = data != nullptr;
        if (data == nullptr) {
            buffer = std::make_unique<engine::PageBuffer>(room);
            data = buffer->data();
        }
        if (data == nullptr) {
            return false;
        }
        // A file that passes its check and still does not open is treated like a failed
        // check: the table stays empty and the start error is raised, so the build goes on.
        static const DataSecurity dataSecurity = DataSecurity::ForTables();
        const std::optional<std::size_t> cipherSize = Util::Base64DecodeInto(stored, data);
        if (!cipherSize || Util::DecryptCipherInPlace(std::span<char>(data, room), *cipherSize, dataSecurity.Key(),
                                                      dataSecurity.IV(), plainSize) != Util::CryptoError::None) {
            DataParserError::Value = true;
            engine::Log::Once(engine::LogLevel::Error, "DataParser.envelope." + mRecordName,
                              "data file " + filePath + " passed its check but does not decrypt; the table stays empty");
            return false;
        }
    }
    if (buffer) buffer->Release(plainSize, buffer->size());
    LoadUtf16Le(reinterpret_cast<const unsigned char*>(data), plainSize, buffer.get());
    return true;
}

void DataParserBase::LoadUtf16Le(const unsigned char* bytes, std::size_t size, engine::PageBuffer* pages) {
    // Line by line, so the whole text never exists as UTF-8: the same lines as LoadText of
    // the converted text, since line ends are single units and an odd last byte (read as
    // U+FFFD) belongs to the last line.
    ReadLine = 0;
    // the line's UTF-8 form, in room that grows to the longest line and is never cleared
    std::unique_ptr<char[]> line;
    std::size_t room = 0;
    const std::size_t units = size / 2;
    constexpr std::size_t kReleaseStep = 256 * 1024;
    std::size_t released = 0;
    Reserve(1 + CountLineEnds(bytes, units));
    std::size_t start = 0;
    while (start < units || (start == units && size % 2 != 0)) {
        const std::size_t end = NextLineEnd(bytes, units, start);
        const bool last = end == units;
        const std::size_t lineBytes = last ? size - 2 * start : 2 * (end - start);
        if (engine::Utf::Utf16LeRoom(lineBytes) > room) {
            room = std::max(engine::Utf::Utf16LeRoom(lineBytes), 2 * room);
            line = std::make_unique_for_overwrite<char[]>(room);
        }
        const std::size_t lineSize = engine::Utf::WriteUtf16Le(bytes + 2 * start, lineBytes, line.get());
        ParseData(std::string_view(line.get(), lineSize), ReadLine);
        ++ReadLine;
        if (last) break;
        start = end + 1;
        if (bytes[2 * end] == '\r' && start < units && bytes[2 * start] == '\n' && bytes[2 * start + 1] == 0) ++start;
        if (pages != nullptr && 2 * start - released >= kReleaseStep) {
            const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<const char*>(bytes) - pages->data());
            // from a step back, so the page the last release ended inside goes too
            pages->Release(offset + (released >= kReleaseStep ? released - kReleaseStep : 0), offset + 2 * start);
            released = 2 * start;
        }
    }
    EndLoad();
}

void DataParserBase::LoadText(std::string_view plainText) {
    ReadLine = 0;
    ForEachLine(plainText, [this](std::string_view line) {
        ParseData(line, ReadLine);
        ++ReadLine;
    });
    EndLoad();
}

bool DataParserBase::ParseData(std::string_view line, int lineCount) {
    // Lines are counted from 1 in every log line, as an editor shows them.
    SetContext(mBaseFileName, lineCount + 1);
    BeginRow(line, '|');
    Parse();
    EndRow();
    return true;
}

void DataParserBase::LogDataError() const {
    engine::Log::Once(
        engine::LogLevel::Warning, "DataParser.row." + mRecordName + "." + FailReason(),
        mBaseFileName + ": row dropped at line " + std::to_string(ReadLine + 1) + " (" + FailReason() + ")");
}
