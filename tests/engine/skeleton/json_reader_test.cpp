/*
 * Parses short JSON texts and checks the values, the lookups and the errors. A document gives its
 * root, from which at, has, indexing and items lead to nested values. Malformed text, wrong kinds
 * and absent members are reported as std::runtime_error.
 */
#include "engine/skeleton/json_reader.h"

#include <gmock/gmock.h>

#include <limits>

namespace tt {
namespace {

using Kind = JsonDocument::Kind;

TEST(JsonReader, ReadsNestedValuesInOrderAndFindsKeysAfterLongMembers) {
    const JsonDocument document(R"( {"long": [[1, [2, 3]], {"x": [4]}, "five"], "k": -0.5e1, "t": true, "n": null} )");
    const JsonDocument::Value root = document.root();
    EXPECT_EQ(root.at("k").number(), -5);
    EXPECT_EQ(root.at("t").kind(), Kind::boolean);
    EXPECT_EQ(root.at("n").kind(), Kind::null);
    // "x" exists only inside "long", so the search must skip that member whole and not look into
    // it.
    EXPECT_FALSE(root.has("x"));

    JsonDocument::Value::Items items = root.at("long").items();
    ASSERT_EQ(items.left(), 3);
    // Each next moves on by one item: here it takes [1, [2, 3]], whose second element's second
    // element is 3.
    EXPECT_EQ(items.next()[1][1].number(), 3);
    EXPECT_EQ(items.next().at("x")[0].number(), 4);
    EXPECT_EQ(items.next().text(), "five");
    EXPECT_THROW(items.next(), std::runtime_error);
    EXPECT_THROW(root.at("long")[3], std::runtime_error);
    EXPECT_THROW(root.at("missing"), std::runtime_error);
    EXPECT_THROW(root.at("k").text(), std::runtime_error);
    EXPECT_THROW(root.at("long").number(), std::runtime_error);
}

TEST(JsonReader, KeepsLargeWholeNumbersExactAndTellsThemFromSignedOrFractional) {
    const JsonDocument document("[18446744073709551615, 0, -1, 2.0, 18446744073709551616]");
    const JsonDocument::Value list = document.root();
    EXPECT_EQ(list[0].unsigned_number(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(list[1].unsigned_number(), 0);
    for (const std::size_t signed_or_too_large : {2, 3, 4}) {
        EXPECT_FALSE(list[signed_or_too_large].is_unsigned()) << signed_or_too_large;
        EXPECT_THROW(list[signed_or_too_large].unsigned_number(), std::runtime_error);
    }
    // 2^64 does not fit 64 bits unsigned, but a double holds this power of two exactly.
    EXPECT_EQ(list[4].number(), 18446744073709551616.0);
}

TEST(JsonReader, UndoesEscapesOnlyWhenAskedAndMatchesEscapedKeys) {
    const JsonDocument document(R"({"a\"b": "tab\there \\ \u00e9 \ud83d\ude00 \/"})");
    EXPECT_EQ(document.root().at("a\"b").text(), "tab\there \\ \xc3\xa9 \xf0\x9f\x98\x80 /");
    EXPECT_EQ(document.root().at("a\"b").raw_text(), R"(tab\there \\ \u00e9 \ud83d\ude00 \/)");
    for (const char* lone_half : {R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")"})
        EXPECT_THROW(JsonDocument(lone_half).root().text(), std::runtime_error) << lone_half;
}

TEST(JsonReader, RefusesWhatIsNotJson) {
    // Two entries are refused for size instead of grammar: 1e999 overflows a double, and the
    // hundred nested arrays go too deep.
    const std::string faults[] = {
        "",       "   ",       "[1, 2",       "[1 2]",
        "[1,]",   "{\"a\" 1}", "{\"a\": 1,}", "{1: 2}",
        "\"open", "\"a\\q\"",  "\"\\u12\"",   "\"a\nb\"",
        "01",     "1.",        ".5",          "-",
        "1e",     "+1",        "1e999",       "tru",
        "nul",    "[1] 2",     "[] x",        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& fault : faults) {
        // The braces matter: with round brackets the statement would declare a variable called
        // fault.
        EXPECT_THROW(JsonDocument{fault}, std::runtime_error) << fault;
    }
}

}  // namespace
}  // namespace tt
