/*
 * Converts one record with many kinds of members to JSON text and back, and checks what happens to
 * members that are absent, unknown or wrong. Reading starts from a default instance and overwrites
 * only the members that the text names.
 */
#include "core/json/RecordJson.h"

#include "core/Exception.h"
#include "core/nrbf/TestRecords.h"

#include <gmock/gmock.h>

using namespace TestRecords;
using testing::HasSubstr;

TEST(RecordJson, ReadsWhatItWrites) {
    const auto original = MakeEverything();
    // JSON names no classes, so derived records and records in untyped slots cannot come back.
    original->dishes = {std::make_shared<Dish>(), nullptr};
    original->slots->Remove("record");
    original->untyped = {Value::Of("text"), Value::Of(true), Value::Of(INT64_MAX)};

    const std::string text = RecordJson::ToText(original);
    EXPECT_THAT(text, HasSubstr(R"("single":0.1,)"));
    EXPECT_THAT(text, HasSubstr(R"("nested":{"Sweet":{"sugar":1.5},"Plain":{}})"));
    EXPECT_THAT(text, HasSubstr(R"("dishes":[{"servings":1,"side":null},null])"));
    // Writing the record that was read must give the same text, which compares all the written
    // members without needing an equality operator.
    EXPECT_EQ(RecordJson::ToText(Value::Of(RecordJson::FromText<Everything>(text))), text);
}

TEST(RecordJson, KeepsDefaultsAndSkipsUnknownMembers) {
    const auto record = RecordJson::FromText<Everything>(R"({"flavour": "Sweet", "stranger": [1]})");
    EXPECT_EQ(record.flavour, Flavour::Sweet);
    // The text does not mention this list, so it keeps the elements that a fresh record starts
    // with.
    EXPECT_THAT(record.startsFilled, testing::ElementsAre(1, 2));
}

TEST(RecordJson, NamesWhatIsWrong) {
    // A message leads with the path to the wrong member, outermost first, as in "recipe:
    // recipeIndex:". 256 is one more than a byte can hold, and the 100,000 open brackets must meet
    // a nesting limit before recursion could use up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "Expected JSON"},
        {"[]", "Expected an object"},
        {R"({"recipe": {"recipeIndex": "2"}})", "recipe: recipeIndex: Expected a whole number"},
        {R"({"byte": 256})", "byte: Expected a number within range"},
        {R"({"date": "soon"})", "date: Expected a date"},
        {R"({"pairs": {"seven": []}})", "pairs: Expected a whole number"},
        {R"({"flavour": "Bitter"})", "flavour: Expected a Flavour"},
        {std::string(100'000, '['), "less nesting"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { RecordJson::FromText<Everything>(wrong.first); },
                    testing::ThrowsMessage<InvalidDataException>(HasSubstr(wrong.second)));
    }
}
