#include "data/TableTextStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/TextData.h"
#include "engine/base/Utf.h"

namespace {

class TableTextStoreTest : public ::testing::Test {
protected:
    void TearDown() override { SecureConverter::ResetForTests(); }
};

// Views handed out keep their text while the store fills many blocks after them, texts of
// odd lengths and masked units side by side, and line texts get their line breaks.
TEST_F(TableTextStoreTest, KeptTextsStayWhileTheStoreGrows) {
    SecureConverter::XorCode();
    TableTextStore store;
    std::vector<std::pair<std::string, std::string_view>> kept;
    std::vector<std::pair<std::string, Masked<std::string>>> masked;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = "text " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 700), 'x');
        kept.emplace_back(text, store.Keep(text));
        if (i % 3 == 0) {
            masked.emplace_back("masked " + text.substr(0, static_cast<std::size_t>(i % 61)), Masked<std::string>());
            masked.back().second.SetMasked(store.KeepMasked(masked.back().first));
        }
    }
    for (const auto& [text, field] : masked) ASSERT_EQ(field.Get(), text);
    kept.emplace_back(std::string(300'000, 'y'), store.Keep(std::string(300'000, 'y')));  // above a block
    EXPECT_EQ(store.KeepLine("one\\ntwo\\\\n\\x\\"), "one\ntwo\\\n\\x\\");
    EXPECT_TRUE(store.Keep("").empty());
    for (const auto& [text, view] : kept) ASSERT_EQ(view, text);
    EXPECT_LT(store.BlockBytes(), store.KeptBytes() / 2 * 3);
}

// Masked texts read back as Masked<std::string> set from the same text would, and a long
// text is kept once however many cells of a load hold it; a copy of a field holding it
// views the same units.
TEST_F(TableTextStoreTest, MaskedTextsReadBackAndAreKeptOnce) {
    SecureConverter::XorCode();
    const std::string texts[] = {
        "",
        "id_1",
        "id_12345",
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE0\xB8\xA0\xE0\xB8\xB2 \xD0\xAF",
        "\xF0\x9F\x8E\xAE x \xF0\x9F\x94\xA5",
        "bad \xFF tail \xC3",
        "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5",  // nine bytes, three units: held in place
        std::string(300, 'a') + "\xE6\x97\xA5",
    };
    TableTextStore store;
    for (const std::string& text : texts) {
        Masked<std::string> field;
        field.SetMasked(store.KeepMasked(text));
        EXPECT_EQ(field.Get(), Masked<std::string>(text).Get());
    }
    const std::size_t kept = store.KeptBytes();
    Masked<std::string> again;
    again.SetMasked(store.KeepMasked(texts[2]));
    EXPECT_EQ(store.KeptBytes(), kept);
    const Masked<std::string> copy = again;
    EXPECT_EQ(copy.Get(), "id_12345");
    store.EndLoad();
    Masked<std::string> later;
    later.SetMasked(store.KeepMasked(texts[2]));
    EXPECT_EQ(later.Get(), "id_12345");
    later = std::string("changed after the load");
    EXPECT_EQ(later.Get(), "changed after the load");
    EXPECT_EQ(copy.Get(), "id_12345");
}

// A table's rows view its texts: the values read are those of the cells, masked keys
// included, and a copy of a row taken from the table reads the same.
TEST_F(TableTextStoreTest, TableRowsViewTheirTable) {
    SecureConverter::XorCode();
    TextDataTable table;
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "key_number_" + std::to_string(i);
        for (int c = 0; c < 12; ++c) text += "|line " + std::to_string(c) + "\\nof row " + std::to_string(i);
        text += "\n";
    }
    table.LoadText(text);
    ASSERT_EQ(table.Total(), 500);
    const TextData* row = table.GetData("key_number_321");
    ASSERT_NE(row, nullptr);
    const TextData copy = *row;
    EXPECT_EQ(copy.Index(), "key_number_321");
    EXPECT_EQ(copy.Tha, "line 9\nof row 321");
    EXPECT_EQ(table.Keys()[499], "key_number_499");
}

}  // namespace
