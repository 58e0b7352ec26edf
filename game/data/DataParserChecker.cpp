/*
 * Decides whether a data file's hash matches the code listed for its table. The given name and
 * hash are masked with Val1 first, so the list is compared without being unmasked.
 */
#include "data/DataParserChecker.h"

#include <cassert>

#include "data/TableIntegrity.h"
#include "engine/base/Utf.h"
#include "tablepack/ExpectedCodes.h"

const std::int32_t DataParserChecker::Val1 = tablepack::kVal1;
const DataParserChecker::Map* DataParserChecker::sOverride = nullptr;

bool DataParserChecker::Confirm(std::string_view key, std::int32_t code) {
    // An active ScopedList replaces the built-in list entirely, so a table it omits fails like a
    // mismatch.
    const Map& dic = sOverride ? *sOverride : Dic();
    const auto it = dic.find(TableIntegrity::MaskName(engine::Utf::ToUtf16(key), Val1));
    if (it == dic.end()) {
        return false;
    }
    return it->second == TableIntegrity::MaskCode(code, Val1);
}

const DataParserChecker::Map& DataParserChecker::Dic() {
    // Built once, on first use; the static's initialisation is thread-safe, which matters because
    // tables load on several threads.
    static const Map dic = [] {
        Map m;
        for (const auto& entry : tablepack::kExpectedCodes) {
            m.emplace(std::u16string(entry.maskedName), entry.maskedCode);
        }
        return m;
    }();
    return dic;
}

DataParserChecker::ScopedList::ScopedList(const std::vector<std::pair<std::string, std::int32_t>>& plain) {
    assert(sOverride == nullptr && "one ScopedList at a time");
    auto* m = new Map();
    for (const auto& [name, code] : plain) {
        m->emplace(TableIntegrity::MaskName(engine::Utf::ToUtf16(name), Val1), TableIntegrity::MaskCode(code, Val1));
    }
    sOverride = m;
}

DataParserChecker::ScopedList::~ScopedList() {
    delete sOverride;
    sOverride = nullptr;
}
