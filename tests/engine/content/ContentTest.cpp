/*
 * Loads small JSON texts into types described to the reflection system, then checks either the
 * values that come out or the opening words of the fault. The DESCRIBE lines tie JSON keys to
 * members, AddContent puts a text under a path, and Content or SceneManager turns it into objects.
 * Files may extend one another and refer in circles, and a load that fails must leave nothing
 * behind. The folder test at the end needs no engine and reads real files.
 */
#include "core/containers/OrderedMap.h"
#include "core/maths/Color.h"
#include "core/maths/Decimal.h"
#include "core/reflection/Describe.h"
#include "core/time/TimeSpan.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/SceneManager.h"
#include "support/engine/EngineTest.h"
#include "support/fakes/TemporaryFolder.h"

#include <fstream>

using testing::ElementsAre;

namespace {

enum class Heat { Low, High };

// The virtual destructor makes this type polymorphic, which the dynamic_cast to BigPortion in the
// first test needs.
struct Portion {
    virtual ~Portion() = default;
    std::string name;
    int count = 1;
};

struct BigPortion : Portion {
    float extra = 0;
};

struct Cookbook : Asset {
    Cookbook* sequel = nullptr;
    Heat heat = Heat::Low;
    Color cover;
    TimeSpan time;
    Decimal price;
    OrderedMap<int, Portion> pages;
    // Held by pointer so that "$type" in the JSON can choose a derived class; a plain member would
    // cut a BigPortion down to a Portion.
    std::shared_ptr<Portion> special;
};

struct Pot : Component {
    int litres = 0;
    std::string label;
    Ref<Pot> neighbour;
    Cookbook* book = nullptr;
    ActionList boiled;
};

struct Lid : Component {
    Ref<Pot> pot;
};

// These names are the spellings JSON may use, and a wrong one is answered with the list "Low,
// High".
DESCRIBE_ENUM(Heat, Low, High);
DESCRIBE(Portion).Field("name", &Portion::name).Field("count", &Portion::count);
// Only the added field is described here; a BigPortion's "name" is still accepted through the
// description of Portion.
DESCRIBE(BigPortion).Field("extra", &BigPortion::extra);
DESCRIBE(Cookbook)
    .Field("sequel", &Cookbook::sequel)
    .Field("heat", &Cookbook::heat)
    .Field("cover", &Cookbook::cover)
    .Field("time", &Cookbook::time)
    .Field("price", &Cookbook::price)
    .Field("pages", &Cookbook::pages)
    .Field("special", &Cookbook::special);
DESCRIBE(Pot)
    .Field("litres", &Pot::litres)
    .Field("label", &Pot::label)
    .Field("neighbour", &Pot::neighbour)
    .Field("book", &Pot::book)
    .Field("boiled", &Pot::boiled);
// Required turns a missing key into a fault, so "Lid": {} gives "Lid.pot: is required", while the
// other fields may be left out.
DESCRIBE(Lid).Field("pot", &Lid::pot, FieldFlags::Required);

class ContentTest : public EngineTest {
protected:
    // Returns the message of a ContentError, or "no fault", which matches none of the expected
    // openings and so fails the caller. Other exceptions pass through and fail the test
    // themselves.
    std::string FaultOf(const std::string& path) {
        try {
            Content::Find<Object>(path);
            return "no fault";
        } catch (const ContentError& error) {
            return error.what();
        }
    }
};

} // namespace

TEST_F(ContentTest, AssetsReadEveryFormOfValueAndMayReferInACircle) {
    // "$color.cover" leads to "$color.red" and from there to "#ff0000", so a theme value may
    // itself name another one.
    AddContent("Theme", R"({ "color": { "red": "#ff0000", "cover": "$color.red" } })");
    // The array for page 7 fills the fields in the order they were described, name and then count.
    // A doubled "$$" or "@@" stands for the plain character, so neither name is taken for a theme
    // value or a reference.
    AddContent("Books/First", R"({ // a comment
        "$type": "Cookbook", "sequel": "Books/Second", "heat": "High", "cover": "$color.cover", "time": [1, 2, 3],
        "price": 0.99, "pages": { "7": ["$$oup", 2], "3": { "name": "@@home" } },
        "special": { "$type": "BigPortion", "name": "Feast", "extra": 1.5 } })");
    // Heat and "$type" come from the first book, while the time is replaced. The sequel points
    // back at the first book, which closes the circle.
    AddContent("Books/Second",
               R"({ "$extends": "Books/First", "$name": "Vol. 2", "sequel": "Books/First", "time": 90 })");

    const std::vector<Cookbook*> books = Content::LoadAll<Cookbook>("Books");

    ASSERT_EQ(books.size(), 2u);
    const Cookbook& first = *books[0];
    EXPECT_EQ(first.sequel->sequel, &first);
    EXPECT_EQ(first.Name() + first.sequel->Name(), "FirstVol. 2");
    EXPECT_EQ(first.sequel->heat, Heat::High);
    EXPECT_EQ(first.cover, Color::Red);
    // An array is hours, minutes and seconds: 1 * 3600 + 2 * 60 + 3 = 3723. A bare number, as in
    // the second book, is seconds.
    EXPECT_EQ(first.time, TimeSpan::FromSeconds(3723));
    EXPECT_EQ(first.sequel->time, TimeSpan::FromSeconds(90));
    EXPECT_EQ(first.price, Decimal(99, 2));
    // Keys keep the order of the file; sorted ones would be 3, 7.
    EXPECT_THAT(first.pages.Keys(), ElementsAre(7, 3));
    EXPECT_EQ(first.pages.At(7).name + first.pages.At(3).name, "$oup@home");
    EXPECT_EQ(dynamic_cast<BigPortion&>(*first.special).extra, 1.5f);
    EXPECT_EQ(Content::Load<TextAsset>("Samples/Note").text, "A note.");
    // Find answers null rather than throwing, both for an asset of another type and for a path
    // that reaches the file by way of "..".
    EXPECT_EQ(Content::Find<TextAsset>("Books/First"), nullptr);
    EXPECT_EQ(Content::Find<Cookbook>("../content/Books/First"), nullptr);
}

TEST_F(ContentTest, TemplatesExtendAndNestWithTheirReferencesIntact) {
    // "@" means the root of the file it is written in. Each object that extends this template
    // therefore gets a Lid that refers to its own Pot, which the loop below checks.
    AddContent("Pots/Base", R"({ "abstract": true, "layer": "Pots", "Pot": { "litres": 2, "label": "plain" },
        "/Lid": { "Lid": { "pot": "@" } }, "/Handle": {} })");
    // "#2" tells the second child of one name from the first and is no part of its name. The first
    // pot refers to the second before that is given, null removes an inherited child, and a longer
    // path adds a child inside an inherited one. Index 0 puts the shelf ahead of both pots.
    AddContent("Pots/Stove", R"({
        "/Pot": { "extends": "Pots/Base", "Pot": { "neighbour": "@Pot#2" } },
        "/Pot#2": { "extends": "Pots/Base", "Pot": { "litres": 5, "boiled": [["@Pot", "label", "hot"]] }, "/Handle": null },
        "/Pot/Lid/Knob": { "position": [0, 1, 0] },
        "/Shelf": { "index": 0 } })");

    const SceneObject& stove = *Instantiate(&Content::Load<SceneObject>("Pots/Stove"));

    const std::vector<Pot*> pots = stove.GetComponentsInChildren<Pot>();
    ASSERT_EQ(pots.size(), 2u);
    EXPECT_EQ(stove.Child(0).Name() + stove.Child(2).Name(), "ShelfPot");
    EXPECT_EQ(pots[0]->neighbour.Get(), pots[1]);
    EXPECT_EQ(pots[1]->litres, 5);
    EXPECT_EQ(pots[1]->label, "plain");
    // Only the Lid is left, since this pot set the inherited Handle to null.
    EXPECT_EQ(pots[1]->Owner().ChildCount(), 1);
    for (Pot* pot : pots)
        EXPECT_EQ(pot->GetComponentInChildren<Lid>()->pot.Get(), pot);
    // The layer is given only at the root of Pots/Base, yet it reaches a child that the extending
    // file added two levels down.
    EXPECT_EQ(stove.Find("Pot/Lid/Knob")->GetLayer().Name(), "Pots");
    // The action was written against "@Pot" in the template, but must change the label of the
    // instance.
    pots[1]->boiled.Invoke();
    EXPECT_EQ(pots[0]->label, "hot");
    // Pots/Base is abstract, so it can be extended but is not listed.
    EXPECT_THAT(Content::List("Pots"), ElementsAre("Pots/Stove"));
}

TEST_F(ContentTest, AFaultIsOneLineThatNamesTheFileAndTheField) {
    AddContent("BadBase", R"({ "abstract": true, "Pot": { "litres": "two" } })");
    // Extends Bad, so the case in which Bad extends Loop closes a cycle.
    AddContent("Loop", R"({ "/Again": { "extends": "Bad" } })");
    AddContent("Plain", R"({ "/Shelf": {} })");
    // Each text is loaded as "Bad" and paired with the start of its fault. 3000000000 is whole but
    // above 2147483647, the most a 32-bit int holds. In a page given as [4], the first element is
    // the name, so the fault speaks of pages[1].name. Faults in an extended file, such as BadBase,
    // name that file instead of Bad.
    const std::pair<std::string, const char*> cases[] = {
        {R"({ "Pot": )", "Bad.json: parse error at line 1"},
        {R"([])", "Bad.json: expected an object"},
        {std::string(500, '['), "Bad.json: is nested too deeply"},
        {R"({ "/A": {}, "/A": {} })", "Bad.json: /A: is given twice"},
        {R"({ "/A": { "Kettle": {} } })", "Bad.json: /A Kettle: there is no class \"Kettle\""},
        {R"({ "Cookbook": {} })", "Bad.json: Cookbook: Cookbook is no Component"},
        {R"({ "colour": 1 })", "Bad.json: colour: is no setting"},
        {R"({ "Pot": { "liters": 1 } })", "Bad.json: Pot.liters: Pot has no such field"},
        {R"({ "Pot": { "litres": 1.5 } })", "Bad.json: Pot.litres: expected a whole number within range, not 1.5"},
        {R"({ "Pot": { "litres": 3000000000 } })", "Bad.json: Pot.litres: expected a whole number"},
        {R"({ "Pot": { "book": { "heat": "Warm" } } })", "Bad.json: Pot.book.heat: expected one of Low, High"},
        {R"({ "Pot": { "book": { "pages": { "1": [4] } } } })", "Bad.json: Pot.book.pages[1].name: expected a text"},
        {R"({ "Pot": { "book": "Books/None" } })", "Bad.json: Pot.book: there is no \"Books/None\""},
        {R"({ "Pot": { "neighbour": "@Nowhere" } })", "Bad.json: Pot.neighbour: \"Bad\" has no child \"Nowhere\""},
        {R"({ "Pot": { "neighbour": "@A" }, "/A": {} })", "Bad.json: Pot.neighbour: \"A\" is no Pot"},
        {R"({ "Pot": { "label": "$nothing" } })", "Bad.json: Pot label: the theme has no \"nothing\""},
        {R"({ "Pot": { "boiled": [["@", "Whistle"]] } })",
         "Bad.json: Pot.boiled[0]: \"Bad\" has no \"Whistle\" to call without an argument; its components are Pot"},
        {R"({ "/A": { "Pot": { "boiled": [["@.", "Whistle", 1]] } } })",
         "Bad.json: /A Pot.boiled[0]: \"A\" has no \"Whistle\" to call with an argument; its components are Pot"},
        {R"({ "Lid": {} })", "Bad.json: Lid.pot: is required"},
        {R"({ "/A/B": {} })", "Bad.json: /A: there is no such child"},
        {R"({ "extends": "Plain", "/Lid/Knob": {} })",
         "Bad.json: /Lid: there is no such child: Plain, which this file extends, has no \"Lid\""},
        {R"({ "/A": { "extends": "Plain", "/Shelf": {}, "/Lid#2": null } })",
         "Bad.json: /A/Lid#2: there is no such child: Plain, which /A extends, has no \"Lid#2\""},
        {R"({ "extends": "Plain", "/Shelf#2": null })",
         "Bad.json: /Shelf#2: there is no such child: Plain, which this file extends, has no \"Shelf#2\""},
        {R"({ "extends": "Loop" })", "Loop.json: /Again extends: a cycle"},
        {R"({ "extends": "BadBase" })", "BadBase.json: Pot.litres: expected a whole number"},
    };
    for (const auto& [json, fault] : cases) {
        // A new engine for each case keeps an earlier "Bad" from being found. Texts added before
        // the loop outlive the restart, which the cases that extend Plain, Loop and BadBase rely
        // on.
        RestartEngine();
        AddContent("Bad", json);
        EXPECT_THAT(FaultOf("Bad"), testing::AllOf(testing::StartsWith(fault), testing::Not(testing::HasSubstr("\n"))));
    }
}

TEST_F(ContentTest, AFailedLoadLeavesNothingHalfRead) {
    AddContent("Good", R"({ "Pot": { "neighbour": "Bad" } })");
    AddContent("Bad", R"({ "Pot": { "neighbour": "Good", "litres": [] } })");

    // The two files refer to each other, so loading either one begins the other. Had a failed load
    // kept Good or Bad half read, a later round would find it and report no fault or a different
    // one.
    for (const char* path : {"Bad", "Good", "Bad"})
        EXPECT_THAT(FaultOf(path), testing::StartsWith("Bad.json: Pot.litres"));
}

TEST_F(ContentTest, AReferenceToASceneItselfIsAFault) {
    // In a template "@" is the root object, but a scene has no single root object to call
    // SetActive on.
    AddContent("Scenes/Bad", R"({ "/A": { "Pot": { "boiled": [["@", "SetActive", false]] } } })");

    EXPECT_THAT([] { SceneManager::Load("Bad", SceneManager::LoadMode::Additive); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("Scenes/Bad.json: /A Pot.boiled[0]: ")));
}

TEST(ContentFilesTest, TwoFilesOfOnePathInAFolderAreAFaultNamingBoth) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Texts");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a folder is added.
    for (const char* name : {"Texts/Notice.json", "Texts/Notice.txt", "Texts/Other.txt"})
        std::ofstream(folder.Path() / name) << "{}";

    // Paths are kept without their extension, so Notice.json and Notice.txt both claim
    // "Texts/Notice".
    ContentFiles files;
    EXPECT_THAT([&] { files.AddFolder(folder.Path()); },
                testing::ThrowsMessage<ContentError>(
                    testing::HasSubstr("Texts/Notice.json and Texts/Notice.txt are both \"Texts/Notice\"")));

    // A later folder still hides an earlier one on purpose.
    std::filesystem::remove(folder.Path() / "Texts/Notice.txt");
    const TemporaryFolder over;
    std::filesystem::create_directories(over.Path() / "Texts");
    std::ofstream(over.Path() / "Texts/Notice.txt") << "hello";
    // Starts anew, because the call on the other object ended in an exception. The lower folder
    // now holds only the .json, so the kind Text can only come from the upper one.
    ContentFiles layered;
    layered.AddFolder(folder.Path());
    layered.AddFolder(over.Path());
    EXPECT_EQ(layered.KindOf("Texts/Notice"), ContentFiles::Kind::Text);
}
