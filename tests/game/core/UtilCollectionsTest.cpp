/*
 * Exercises small generic helpers for containers, toggles, JSON dictionaries and copies, mostly
 * through the results they give at their edges. Reads outside a list yield a zero value, whereas a
 * dictionary conversion that meets one unsuitable value gives no result at all and logs the
 * reason. Each test builds its own data, so the tests can run in any order.
 */
#include "core/UtilCollections.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(UtilCollections, SafeArrayReads) {
    const std::vector<int> numbers = {4, 5};
    const std::vector<const char*> names = {"a"};
    EXPECT_EQ(Util::GetAt(numbers, 1), 5);
    EXPECT_EQ(Util::GetAt(numbers, -1), 0);
    EXPECT_EQ(Util::GetAt(numbers, 2), 0);
    EXPECT_EQ(Util::GetAt(names, 1), nullptr);
    // A bare nullptr carries no list type, so the template argument has to be spelled out here;
    // the next call deduces it from &numbers.
    EXPECT_EQ(Util::ConfirmArray<std::vector<int>>(nullptr, 0), 0);
    EXPECT_EQ(Util::ConfirmArray(&numbers, 0), 4);

    std::vector<int> grown = {1};
    Util::AddArray(grown, 2);
    EXPECT_EQ(grown, (std::vector<int>{1, 2}));
}

TEST(UtilCollections, SwapsAndComparisons) {
    std::vector<int> list = {1, 2, 3};
    Extension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    int target = 5;
    // This form stores the new value and hands back the old one, so 9 goes into target and 5 comes
    // out.
    EXPECT_EQ(Extension::Swap(9, target), 5);
    EXPECT_EQ(target, 9);

    // The comparison is not symmetric: a longer second list still counts as equal when it starts
    // with the first, while a longer first list counts as different.
    EXPECT_FALSE(Extension::CheckDifferent(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Extension::CheckDifferent(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
    EXPECT_TRUE(Extension::CheckDifferent(std::vector<int>{1, 2}, std::vector<int>{1}));
    EXPECT_FALSE(Extension::CheckDifferent(std::vector<int>{}, std::vector<int>{}));
}

// The toggle helpers are templates that need nothing more than isOn(), so this plain struct can
// stand in for a real UI toggle.
struct FakeToggle {
    bool on = false;
    bool isOn() const { return on; }
};

TEST(UtilCollections, ToggleGroups) {
    FakeToggle a, b{true}, c{true};
    const std::vector<FakeToggle*> none = {&a, nullptr};
    // Both b and c are on, and the earlier one wins: index 1, not 2.
    const std::vector<FakeToggle*> some = {&a, &b, &c};
    EXPECT_EQ(Extension::SelectedIndex(none), 0);  // 0, not -1
    EXPECT_EQ(Extension::Selected(none), nullptr);
    EXPECT_EQ(Extension::SelectedIndex(some), 1);
    EXPECT_EQ(Extension::Selected(some), &b);
}

TEST(UtilCollections, SetIsAnUpsert) {
    std::unordered_map<std::string, int> points;
    Extension::Set(points, "a", 1);
    Extension::Set(points, "b", 2);
    EXPECT_EQ(points.size(), 2u);
    Extension::Set(points, "a", 7);
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at("a"), 7);
    std::map<int, std::shared_ptr<int>> refs;
    Extension::Set(refs, 3, std::make_shared<int>(4));
    // A null value is stored like any other; had the key been erased, at(3) would throw instead of
    // returning null.
    Extension::Set(refs, 3, nullptr);
    EXPECT_EQ(refs.at(3), nullptr);
}

TEST(UtilCollections, ConvertDicChecksEveryValue) {
    const auto json = nlohmann::json::parse(R"({"Valid": true, "ServerTime": "1798271100123", "Count": 3, "Rate": 0.5, "None": null})");
    const auto any = Util::ConvertDic<std::string, nlohmann::json>(json);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->size(), 5u);
    EXPECT_EQ(any->at("ServerTime"), "1798271100123");
    std::size_t walked = 0;
    for (const auto& entry : Util::CastDict(json)) walked += entry.key().empty() ? 0 : 1;
    EXPECT_EQ(walked, 5u);

    // Null is accepted here because the value type is optional; the same null makes the conversion
    // to plain strings fail below.
    const auto texts = Util::ConvertDic<std::string, std::optional<std::string>>(
        nlohmann::json::parse(R"({"a": "x", "b": null})"));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->at("a"), "x");
    EXPECT_EQ(texts->at("b"), std::nullopt);

    const auto numbers = Util::ConvertDic<std::string, double>(nlohmann::json::parse(R"({"a": 1, "b": 2.5})"));
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->at("a"), 1.0);

    engine::LogCapture log;
    // One bad value rejects the whole dictionary, even though Count alone would fit. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_FALSE((Util::ConvertDic<std::string, int>(nlohmann::json::parse(R"({"Count": 3, "Valid": true})"))));
    EXPECT_FALSE((Util::ConvertDic<std::string, std::string>(nlohmann::json::parse(R"({"a": null})"))));
    // 3000000000 is above 2147483647, the largest 32-bit int, and is refused rather than wrapped.
    EXPECT_FALSE((Util::ConvertDic<std::string, int>(nlohmann::json::parse(R"({"a": 3000000000})"))));
    EXPECT_FALSE((Util::ConvertDic<std::string, int>(nlohmann::json::parse("[1, 2]"))));
    EXPECT_TRUE(log.Contains("\"Valid\" is a boolean"));
    EXPECT_TRUE(log.Contains("not a dictionary"));
}

TEST(UtilCollections, GenericValues) {
    EXPECT_EQ(Util::GetGenderValue(eGenderType::Male, 1, 2), 1);
    EXPECT_EQ(Util::GetGenderValue(eGenderType::Female, 1, 2), 2);
    EXPECT_EQ(Util::GetGenderValue(static_cast<eGenderType>(2), 1, 2), 0);  // the default, not male

    struct Record {
        std::vector<int> levels;
        std::map<std::string, std::vector<float>> stats;
    };
    Record original{{1, 2}, {{"a", {0.5f}}}};
    Record copy = Util::DeepClone(original);
    copy.levels.push_back(3);
    // The vector sits inside a map, so this catches a copy that shares nested containers.
    copy.stats["a"].push_back(1.0f);
    EXPECT_EQ(original.levels.size(), 2u);
    EXPECT_EQ(original.stats["a"].size(), 1u);
}

}  // namespace
