/*
 * Checks that JSON is written without spaces, with numbers as short as they can be, and with null
 * in place of NaN.
 */
#include "core/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(Json, WritesCompactShortestText) {
    const Json value = {{"z", {JsonFloat(0.1f), 2.0, NAN, INT64_MAX, nullptr}}, {"a", Json::object()}};
    EXPECT_EQ(WriteJson(value), R"({"z":[0.1,2,null,9223372036854775807,null],"a":{}})");
    // The bytes C2 9F are a valid control character and get escaped, but a lone FF is not UTF-8
    // and becomes the replacement character.
    EXPECT_EQ(QuoteJson("\"\n\x1F\xC2\x9Fé\xFF"), "\"\\\"\\n\\u001F\\u009Fé\uFFFD\"");
}
