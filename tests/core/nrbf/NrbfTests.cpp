/*
 * Exercises reading, writing and deep cloning of Nrbf streams, both on sample files and on records
 * built in memory. Many tests write a record, swap a class name in the raw bytes through Replaced,
 * and read the result, so one described class receives data that another wrote. That is why the
 * classes below are registered under names of equal length. Whole graphs are compared as JSON made
 * by RecordJson, and refusals through FailsWith. The sample tests also rely on the classes
 * described in TestRecords.cpp, which the reader reaches by name.
 */
#include "core/nrbf/Nrbf.h"

#include "TestRecords.h"
#include "core/json/RecordJson.h"
#include "core/nrbf/UnknownRecord.h"
#include "core/reflection/Describe.h"
#include "support/TestPaths.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace TestRecords;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Differs from Newer in each way that matching by name must bridge: `dropped` exists only here,
// `count` is narrower, `ids` is another kind of collection and the members come in another order.
struct Older {
    int count = 0;
    std::string dropped = "gone";
    Array<int> ids;
};
DESCRIBE_SAVED(Older)
    .Named("Shelf1")
    .Field("count", &Older::count)
    .Field("dropped", &Older::dropped)
    .Field("ids", &Older::ids);

// Receives data written as Older. `added` is absent from such a stream and so must keep its 5.
struct Newer {
    std::vector<int> ids;
    int added = 5;
    int64_t count = 0;
};
DESCRIBE_SAVED(Newer)
    .Named("Shelf2")
    .Field("ids", &Newer::ids)
    .Field("added", &Newer::added)
    .Field("count", &Newer::count);

// Has a `count` like the other shelves, but as text, so a stored number cannot go into it.
struct Clashing {
    std::string count;
};
DESCRIBE_SAVED(Clashing).Named("Shelf3").Field("count", &Clashing::count);

// Described with DESCRIBE instead of DESCRIBE_SAVED, so the writer refuses it and the reader will
// not create it.
struct NotForSaves {
    int count = 0;
};
DESCRIBE(NotForSaves).Named("Shelf4").Field("count", &NotForSaves::count);

// Binary mode keeps line-end translation from altering the bytes.
std::string Sample(const std::string& name) {
    std::ifstream file(SourcePath("tests/core/nrbf/samples/" + name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Edits a file. The texts have the same length, so the stream stays sound.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
    // Searching on from the byte after the match start lets the loop end even if `to` equals
    // `from`.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1))
        bytes.replace(at, from.size(), to);
    return bytes;
}

/// Compares without regard to the order of members.
nlohmann::json Contents(const Value& record) {
    // Parsed JSON objects keep their keys sorted, which drops member order, while arrays still
    // compare in order.
    return nlohmann::json::parse(RecordJson::ToText(record));
}

// Matches a callable that throws SerializationException with `message` somewhere in its text, so
// tests name only the telling part.
auto FailsWith(const char* message) {
    return ThrowsMessage<SerializationException>(HasSubstr(message));
}

// Each sample has a neighbour with ".json" appended that holds its expected contents.
const std::string Samples[] = {"SaveGame.dat", "SaveGame.dat_LVL_0.dat"};

} // namespace

TEST(Nrbf, ReadsFilesOfAnotherWriterAndKeepsTheirContentsThroughARewrite) {
    for (const std::string& name : Samples) {
        const auto expected = nlohmann::json::parse(Sample(name + ".json"));
        const Value root = Nrbf::Read(Sample(name));
        EXPECT_EQ(Contents(root), expected);
        EXPECT_EQ(Contents(Nrbf::Read(Nrbf::Write(root))), expected);
    }
}

TEST(Nrbf, NamesClassesAndLibrariesAsAnotherWriterDoes) {
    // Collects one line of text per class member met in the graph. The set drops repeats, so two
    // files agree if they use the same classes and member types, whatever the number or order of
    // their records.
    const auto classesOf = [](const std::string& bytes) {
        Nrbf::Graph graph;
        Nrbf::ReadGraph(bytes, graph);
        std::set<std::string> names;
        // Walks the graph with an explicit stack. Visited nodes are not remembered: a shared node
        // is walked again, and a cycle would never end.
        for (std::vector nodes{graph.root}; !nodes.empty();) {
            const Nrbf::Node& node = *nodes.back();
            nodes.pop_back();
            for (size_t i = 0; i < node.slots.size(); ++i) {
                // Nodes without a layout, such as arrays, add no names, but their slots are still
                // followed.
                if (node.layout) {
                    const auto& [member, type] = node.layout->members[i];
                    names.insert(testing::PrintToString(std::tuple(node.layout->name, node.layout->library,
                                                                   node.byValue, member, int(type.kind),
                                                                   int(type.primitive), type.className, type.library)));
                }
                if (node.slots[i].node)
                    nodes.push_back(node.slots[i].node);
            }
        }
        return names;
    };
    for (const std::string& name : Samples)
        EXPECT_EQ(classesOf(Nrbf::Write(Nrbf::Read(Sample(name)))), classesOf(Sample(name)));
}

TEST(Nrbf, ARoundTripAndADeepCloneKeepEveryKindOfValue) {
    const auto original = MakeEverything();
    for (const auto& copy : {Nrbf::Read<Everything>(Nrbf::Write(original)), Nrbf::DeepClone(original)}) {
        EXPECT_EQ(RecordJson::ToText(copy), RecordJson::ToText(original));
        // The values in `slots` have no declared type, so their exact types must come from the
        // stream.
        EXPECT_EQ(copy->slots->At("float"), Value::Of(2.5f));
        EXPECT_EQ(copy->slots->At("int"), Value::Of(3));
        EXPECT_EQ(copy->slots->At("enum"), Value::Of(Flavour::Sour));

        const std::shared_ptr<Dish> soup = copy->dishes[0];
        // The copy must share nothing with the original, yet keep the sharing within itself: the
        // second dish's side and the "record" slot both lead to the copied soup.
        EXPECT_NE(soup, original->dishes[0]);
        EXPECT_NE(copy->slots, original->slots);
        EXPECT_EQ(copy->dishes[1]->side, soup);
        EXPECT_EQ(copy->slots->At("record").As<Dish>(), soup.get());
        // MakeEverything sets this to 99, but the field is marked NotSaved, so the copy has the
        // default.
        EXPECT_EQ(soup->cached, 0);
    }
}

TEST(Nrbf, ClonesABareValueAndNone) {
    EXPECT_EQ(Nrbf::DeepClone(Value::Of(1.5f)), Value::Of(1.5f));
    EXPECT_FALSE(Nrbf::DeepClone(Value()));
}

TEST(Nrbf, DescribesEachClassOnce) {
    const auto record = std::make_shared<Everything>();
    record->dishes = {std::make_shared<Dish>(), std::make_shared<Dish>()};
    const std::string bytes = Nrbf::Write(record);
    // Needed first: if the name were missing, both searches below would return npos and compare
    // equal.
    ASSERT_THAT(bytes, HasSubstr("servings"));
    EXPECT_EQ(bytes.find("servings"), bytes.rfind("servings"));
}

TEST(Nrbf, ReadsAQueueThatWrapsAround) {
    using namespace Nrbf;
    const SlotType number{BinaryType::Primitive, Primitive::Int32};
    const ClassLayout queueLayout{"Queue", {}, {{"_array"}, {"_head", number}, {"_size", number}}};
    const ClassLayout shelfLayout{"Shelf2", "Game", {{"ids"}}};
    Graph graph;
    Node& array = graph.AddArray(number, 4);
    // Each slot holds its own index, so the values read back show which slots were visited.
    for (uint64_t i = 0; i < 4; ++i)
        array.slots[i] = {Primitive::Int32, i};
    Node& queue = graph.AddObject(queueLayout);
    // Head 3 and size 3 in an array of 4 give slots 3, 0 and 1, as the position wraps after the
    // last slot.
    std::ranges::copy(std::array{Slot{.node = &array}, Slot{Primitive::Int32, 3}, Slot{Primitive::Int32, 3}},
                      queue.slots.begin());
    Node& shelf = graph.AddObject(shelfLayout);
    shelf.slots[0].node = &queue;
    EXPECT_THAT(Read<Newer>(WriteGraph(shelf))->ids, ElementsAre(3, 0, 1));

    // Five elements cannot fit in four slots, so the reader must refuse instead of going round
    // twice.
    queue.slots[2].bits = 5;
    EXPECT_THAT([&] { Read(WriteGraph(shelf)); }, FailsWith("size of a collection"));
}

TEST(Nrbf, MatchesMembersByName) {
    const std::string bytes = Nrbf::Write(Value::Of(Older{.count = -3, .ids = {8, 9}}));

    const auto newer = Nrbf::Read<Newer>(Replaced(bytes, "Shelf1", "Shelf2"));
    // A negative number shows that widening from 32 to 64 bits keeps the sign.
    EXPECT_EQ(newer->count, -3);
    EXPECT_EQ(newer->added, 5);
    EXPECT_THAT(newer->ids, ElementsAre(8, 9));

    EXPECT_THAT([&] { Nrbf::Read(Replaced(bytes, "Shelf1", "Shelf3")); }, FailsWith("Shelf3.count"));
    EXPECT_THAT([&] { Nrbf::Read<Newer>(bytes); }, FailsWith("not a Shelf2"));
    // 1LL << 40 does not fit the 32-bit `count` of Older, and must be refused, not cut short.
    const std::string tooBig = Replaced(Nrbf::Write(Value::Of(Newer{.count = 1LL << 40})), "Shelf2", "Shelf1");
    EXPECT_THAT([&] { Nrbf::Read(tooBig); }, FailsWith("of that size"));
}

TEST(Nrbf, KeepsRecordsOfUnknownClassesAndWritesThemBack) {
    for (const std::string& name : Samples) {
        // Renaming makes every class with "State" in its name unknown, for example
        // "HarvestableStale". The check below that the contents differ proves that the edit hit
        // something.
        Value root = Nrbf::Read(Replaced(Sample(name), "State", "Stale"));
        const auto expected = nlohmann::json::parse(Sample(name + ".json"));
        EXPECT_NE(Contents(root), expected);

        root = Nrbf::DeepClone(root);
        // Only after the names are changed back can the classes be recognised, so equality shows
        // that the unknown records lost nothing in the clone and the rewrite.
        EXPECT_EQ(Contents(Nrbf::Read(Replaced(Nrbf::Write(root), "Stale", "State"))), expected);
    }
}

TEST(Nrbf, MakesAndSavesOnlySavedRecords) {
    const std::string bytes = Replaced(Nrbf::Write(Value::Of(Older{})), "Shelf1", "Shelf4");
    // Shelf4 is described, but not as saved, so its data arrives as an UnknownRecord.
    EXPECT_TRUE(Nrbf::Read(bytes).As<UnknownRecord>());

    const auto cycle = std::make_shared<Dish>();
    cycle->side = cycle;
    const std::pair<Value, const char*> cases[] = {
        {Value::Of(NotForSaves{}), "not described as a saved record"},
        {Value::Of(std::vector{1}), "bare collection"},
        {cycle, "cycle"},
    };
    for (const auto& unsavable : cases) {
        const auto holder = std::make_shared<Everything>();
        // An untyped list accepts any value, so the refusal has to come from the writer or the
        // cloner.
        holder->untyped = {unsavable.first};
        EXPECT_THAT([&] { Nrbf::Write(holder); }, FailsWith(unsavable.second));
        EXPECT_THAT([&] { Nrbf::DeepClone(holder); }, FailsWith(unsavable.second));
    }
    // A dish that owns itself would never be freed, so the cycle is broken by hand.
    cycle->side = nullptr;
}

TEST(Nrbf, RefusesARecordOfTheWrongClassInATypedField) {
    // No class is called "Stew". An untyped slot could keep such a record as unknown, but a list
    // of Dish pointers cannot.
    const std::string bytes = Replaced(Nrbf::Write(MakeEverything()), "Soup", "Stew");
    EXPECT_THAT([&] { Nrbf::Read(bytes); }, FailsWith("Everything.dishes"));
}

TEST(Nrbf, ADamagedFileIsAnErrorOrStillSavable) {
    const std::string bytes = Nrbf::Write(MakeEverything());
    // 23 shares no factor with 8, so the flipped bit moves through all eight positions: 0, 7, 6, 5
    // and so on.
    constexpr size_t Stride = 23;
    for (size_t at = 0; at < bytes.size(); at += Stride) {
        // Every proper prefix must fail, including the empty one at 0.
        EXPECT_THROW(Nrbf::Read(bytes.substr(0, at)), SerializationException);

        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << at % 8));
        Value root;
        try {
            // Damage may go unnoticed, say inside a text, but any exception other than
            // SerializationException fails the test.
            root = Nrbf::Read(damaged);
        } catch (const SerializationException&) {
            continue;
        }
        EXPECT_NO_THROW(Nrbf::Read(Nrbf::Write(root))) << "byte " << at;
    }
}
