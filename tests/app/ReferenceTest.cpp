/*
 * Generates the Markdown reference once and checks excerpts of its pages. Small classes are
 * declared and described here, so that the expected rows for types, defaults, properties and
 * methods depend on nothing but this code; other tests read pages made from the game's own
 * headers. The descriptions must stand at namespace scope, between the two unnamed namespaces,
 * because they register types that the pages are then built from. Changing a member's default or
 * its described name changes the text that the tests expect.
 */
#include "app/Reference.h"
#include "core/maths/Vectors.h"
#include "core/reflection/Describe.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

enum class PlateFlavour { Sweet, Sour };

// The defaults of a record show up inside the default of a field that holds it: a list with one
// fresh garnish prints as `[{"name":"mint","count":2}]`.
struct PlateGarnish {
    std::string name = "mint";
    int count = 2;
};

class ReferencePlate : public Component {
public:
    void Serve() {}
    int Servings() const { return servings; }

    int servings = 3;
    // Sour is deliberately not the first enumerator, so a page that printed a zeroed value instead
    // of the instance's own would show "Sweet" and fail.
    PlateFlavour flavour = PlateFlavour::Sour;
    std::vector<PlateGarnish> garnishes{PlateGarnish{}};
    Ref<Component> next;
    Vector3 offset{1, 2, 3};
    ActionList onServe;
};

/// A record that only a save file holds.
struct PlateState {
    int eaten = 0;
};

// Makes PlateState reachable through a property of a described component, so its absence from the
// pages is a result of how it is described and not of nothing using it.
class ReferencePlateKeeper : public Component {
public:
    PlateState State() const { return {}; }
};

} // namespace

DESCRIBE_ENUM(PlateFlavour, Sweet, Sour);
DESCRIBE(PlateGarnish).Field("name", &PlateGarnish::name).Field("count", &PlateGarnish::count);
DESCRIBE(ReferencePlate)
    .Field("servings", &ReferencePlate::servings, FieldFlags::Required)
    .Field("flavour", &ReferencePlate::flavour)
    .Field("garnishes", &ReferencePlate::garnishes)
    .Field("next", &ReferencePlate::next)
    .Field("offset", &ReferencePlate::offset)
    .Field("onServe", &ReferencePlate::onServe)
    .Property("Servings", &ReferencePlate::Servings)
    .Method("Serve", &ReferencePlate::Serve);
// Described as saved, unlike the types above; the tests expect no heading for it on any page.
DESCRIBE_SAVED(PlateState).Field("eaten", &PlateState::eaten);
DESCRIBE(ReferencePlateKeeper).Property("State", &ReferencePlateKeeper::State);

namespace {

class ReferenceTest : public testing::Test {
protected:
    // Building the pages is shared by the whole suite. The map is created before the first test
    // and deleted after the last, and the tests only read it, so their order does not matter.
    static void SetUpTestSuite() { pages = new std::map<std::string, std::string>(Reference::Pages()); }
    static void TearDownTestSuite() { delete pages; }

    // `at` throws for a path that was not generated, so a missing page fails the test instead of
    // comparing against an empty text.
    static const std::string& Page(const std::string& path) { return pages->at(path); }

    static std::map<std::string, std::string>* pages;
};

std::map<std::string, std::string>* ReferenceTest::pages = nullptr;

TEST_F(ReferenceTest, GivesEachFieldItsTypeAndTheDefaultOfAFreshInstance) {
    // Classes that no header declares stand on a page of their own.
    const std::string& page = Page("other.md");
    // The link's path is relative to the page it stands on, and its anchor is the class name in
    // lower case.
    EXPECT_THAT(page, HasSubstr("### ReferencePlate\n\nBased on [Component](engine/scene.md#component), whose fields "
                                "it has too.\n"));
    EXPECT_THAT(page, HasSubstr("| `servings` | int | `3` | Required. |\n"));
    EXPECT_THAT(page, HasSubstr("| `flavour` | [PlateFlavour](#plateflavour) | `\"Sour\"` |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `garnishes` | list of [PlateGarnish](#plategarnish) | "
                                "`[{\"name\":\"mint\",\"count\":2}]` |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `next` | reference to [Component](engine/scene.md#component) | `null` |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `offset` | [Vector3](#vector3) | `[1,2,3]` |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `onServe` | [ActionList](engine/scene.md#actionlist) | `[]` |  |\n"));
    // A property has no default to show; its third column tells the access instead, here "read"
    // because only a getter is described.
    EXPECT_THAT(page, HasSubstr("| `Servings` | int | read |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `Serve`() |  |\n"));
    EXPECT_THAT(page, HasSubstr("| `Sour` |  |\n"));
}

TEST_F(ReferenceTest, TakesTheTextsFromTheHeaders) {
    EXPECT_THAT(Page("game/progression/quests.md"),
                HasSubstr("| `showPopupStep` | int | `0` | \"New Quest!\" pops up when this step becomes the current "
                          "one; never if it is negative. |\n"));
    EXPECT_THAT(Page("game/kitchen/producers.md"),
                HasSubstr("### Harvestable\n\nA board item that ripens over time and is harvested with a tap.\n"));
    // A template's instance takes the template's text and page.
    EXPECT_THAT(Page("game/foundation/binding.md"),
                HasSubstr("### CodelessUI.GenericView\n\nA value view whose target is a `T`."));
}

TEST_F(ReferenceTest, AnAbstractBaseShowsTheDefaultThatTheClassesMadeFromItShare) {
    const std::string& page = Page("game/progression/conditions.md");
    EXPECT_THAT(page, HasSubstr("Content cannot make one itself"));
    // An abstract class has no instance of its own to read a default from, so the value shown has
    // to come from classes derived from it.
    EXPECT_THAT(page, HasSubstr("| `isSkippable` | bool | `true` |"));
}

TEST_F(ReferenceTest, LeavesOutWhatContentCannotName) {
    // Searches each page, since a type that slipped through could land on any of them. The line
    // break in the pattern keeps a longer name with the same beginning from matching.
    for (const auto& [path, page] : *pages) {
        EXPECT_THAT(page, Not(HasSubstr("### PlateState\n"))) << path;
        EXPECT_THAT(page, Not(HasSubstr("### Object\n"))) << path;
        EXPECT_THAT(page, Not(HasSubstr("### HarvestableState\n"))) << path;
    }
}

TEST_F(ReferenceTest, TheIndexLinksEveryClassByKind) {
    const std::string& index = Page("README.md");
    const std::size_t components = index.find("\n## Components\n");
    const std::size_t records = index.find("\n## Records\n");
    const std::size_t enumerations = index.find("\n## Enumerations\n");
    // A heading that is not found gives `npos`, the largest value. A lost Components or Records
    // heading therefore fails in these two assertions, and a lost Enumerations heading in the last
    // check, because nothing is greater than `npos`.
    ASSERT_LT(components, records);
    ASSERT_LT(records, enumerations);
    const std::size_t plate = index.find("| [ReferencePlate](other.md#referenceplate) |");
    const std::size_t garnish = index.find("| [PlateGarnish](other.md#plategarnish) |");
    const std::size_t flavour = index.find("| [PlateFlavour](other.md#plateflavour) |");
    EXPECT_TRUE(components < plate && plate < records);
    EXPECT_TRUE(records < garnish && garnish < enumerations);
    // No later heading bounds this section, so a missing row has to be excluded by name; in the
    // two checks above, the upper bound already does that.
    EXPECT_TRUE(enumerations < flavour && flavour != std::string::npos);
}

} // namespace
