/*
 * Feeds DocComments small headers and description files held as strings, and checks which comment
 * it pairs with which described name. The first test compares the complete result for one header
 * rich in special cases. The second runs a table of members and classes that are reached
 * indirectly, and the third checks the generated C++ table. The samples are only scanned as text
 * and never compiled, so they may name types that exist nowhere.
 */
#include "tools/DocComments.h"

#include <gmock/gmock.h>

namespace {

using Kind = DocComments::Kind;
using Entry = DocComments::Entry;

// Much of this is here to mislead a scanner: braces and a semicolon inside a string, braces in a
// comment and in initialisers, an ordinary comment before a member, and a doc comment cut off by a
// blank line. Take care when tidying it, as even the blank lines matter.
constexpr const char* Header = R"(#pragma once
#include "engine/scene/Component.h"

/// Stands on the board.
/// Ripens with time.
class Crop : public Component {
public:
    enum class Season { Spring, Summer /* hot */ };

    /// Picks it.
    void Harvest();
    /// How many it gives. Not `{}`.
    int Yield() const { return _yield > 0 ? _yield : 1; }
    void Nothing() {}

    /// Seconds to ripen.
    float growTime = 2.5f;
    Vector3 offset{}; ///< From the middle of its cell.
    // A plain comment.
    std::function<void(int)> onRipe;
    std::string label = "a;b{"; ///< What the tooltip says.
    /// Counted once.

    bool unripe = true;

private:
    /// The kept count.
    int _yield = 0;
};

namespace Farm {

/// When a crop is planted.
enum class Moment {
    Dawn, ///< First light.
    /// High sun.
    Noon,
};

struct Plot {
    /// Its crop.
    Ref<Crop> crop;
};

} // namespace Farm
)";

// Names differ from members on purpose: "yield" is described from `_yield`, and "Yield" from the
// method of that name. "Ready" comes from a lambda, so no header member could supply its text, and
// the comment above it does.
constexpr const char* Descriptions = R"(#include "Crop.h"

DESCRIBE_ENUM(Crop::Season, Spring, Summer);

DESCRIBE(Crop)
    .Field("growTime", &Crop::growTime)
    .Field("offset", &Crop::offset)
    .Field("label", &Crop::label)
    .Field("unripe", &Crop::unripe)
    .Field("yield", &Crop::_yield)
    .Property("Yield", &Crop::Yield)
    /// Stated here instead.
    .Property("Ready", [](const Crop&) { return true; })
    .Method("Harvest", &Crop::Harvest)
    .Method("Nothing", &Crop::Nothing);

namespace Farm {

DESCRIBE(Plot).Field("crop", &Plot::crop);

} // namespace Farm
)";

TEST(DocCommentsTest, PairsTheHeadersTextsWithTheDescribedNames) {
    DocComments comments;
    comments.ScanHeader(Header, "game/farm/Crop.h");
    comments.ScanDescriptions(Descriptions);

    // The match is exact, so an extra entry fails as well. Classes and enums are listed even
    // without a text, as `Crop+Season` is, but members without one, such as `Nothing` and
    // `unripe`, are left out. For a class the third value is its header, for the other kinds the
    // name of the member. A plus sign joins a nested name to what encloses it.
    EXPECT_THAT(comments.Entries(),
                testing::UnorderedElementsAre(
                    Entry{Kind::Class, "Crop", "game/farm/Crop.h", "Stands on the board. Ripens with time."},
                    Entry{Kind::Class, "Crop+Season", "game/farm/Crop.h", ""},
                    Entry{Kind::Class, "Farm+Moment", "game/farm/Crop.h", "When a crop is planted."},
                    Entry{Kind::Class, "Farm+Plot", "game/farm/Crop.h", ""},
                    Entry{Kind::Enumerator, "Farm+Moment", "Dawn", "First light."},
                    Entry{Kind::Enumerator, "Farm+Moment", "Noon", "High sun."},
                    Entry{Kind::Field, "Crop", "growTime", "Seconds to ripen."},
                    Entry{Kind::Field, "Crop", "offset", "From the middle of its cell."},
                    Entry{Kind::Field, "Crop", "label", "What the tooltip says."},
                    // A blank line parts a text from what follows.
                    Entry{Kind::Field, "Crop", "yield", "The kept count."},
                    Entry{Kind::Property, "Crop", "Yield", "How many it gives. Not `{}`."},
                    Entry{Kind::Property, "Crop", "Ready", "Stated here instead."},
                    Entry{Kind::Method, "Crop", "Harvest", "Picks it."},
                    Entry{Kind::Field, "Farm+Plot", "crop", "Its crop."}));
}

/// A text that the description reaches by a way other than naming the declaring class.
struct Reach {
    // Printed when the case fails, since all cases share one assertion.
    const char* how;
    const char* header;
    const char* descriptions;
    // Entries that must be among the results. Others may appear too, so a case need not list the
    // classes its header declares.
    std::vector<Entry> found;
};

// The expected entries show where a text is filed. `step` is declared two bases up, yet belongs to
// `Clip`, the class described. The alias `Rule` is resolved to `Rules+Record`. The parameter types
// in a cast select the overload, and `Unlock(const Entry&)`, which has no text, takes the one
// above its neighbour. `View<>` is filed as `View`, not under the name given to `Named`.
const Reach Reaches[] = {
    {"a member declared on a base, even one in a namespace or a template",
     R"(namespace Music {
struct Score {
    /// Seconds in one step.
    float step = 0.1f;
};
template <class T>
struct Persisted : Score {
    /// The saved state.
    T state;
};
}
class Clip final : public Asset, public Music::Persisted<ClipState> {};)",
     "DESCRIBE(Clip).Field(\"step\", &Clip::step).Field(\"state\", &Clip::state);",
     {{Kind::Field, "Clip", "step", "Seconds in one step."}, {Kind::Field, "Clip", "state", "The saved state."}}},
    {"a class named through an alias of the description's file",
     R"(class Rules {
public:
    struct Record {
        /// The device model it matches.
        std::string model;
    };
};)",
     R"(using Rule = Rules::Record;
DESCRIBE(Rule).Field("model", &Rule::model);)",
     {{Kind::Field, "Rules+Record", "model", "The device model it matches."}}},
    {"an overload that a cast picks, with its own text or its group's",
     R"(class Saver {
public:
    /// Writes what has changed.
    void Save();
    /// Writes a copy under another name.
    bool Save(const std::string& file, int tries = 1);
    /// Opens a level.
    void Unlock(int level);
    void Unlock(const Entry& level);
};)",
     R"(DESCRIBE(Saver)
    .Method("SaveAs", static_cast<bool (Saver::*)(const std::string&, int)>(&Saver::Save))
    .Method("Save", static_cast<void (Saver::*)()>(&Saver::Save))
    .Method("UnlockEntry", static_cast<void (Saver::*)(const Entry&)>(&Saver::Unlock));)",
     {{Kind::Method, "Saver", "SaveAs", "Writes a copy under another name."},
      {Kind::Method, "Saver", "Save", "Writes what has changed."},
      {Kind::Method, "Saver", "UnlockEntry", "Opens a level."}}},
    {"a template described with its default arguments under another name",
     R"(/// Shows any value.
template <class T = Value>
class View : public ViewBase {};)",
     R"(DESCRIBE(View<>).Named("UI.View");)",
     {{Kind::Class, "View", "ui/View.h", "Shows any value."}}},
};

TEST(DocCommentsTest, FindsTheTextsOfMembersReachedIndirectly) {
    for (const Reach& reach : Reaches) {
        // A new object for each case, so that a text found in one cannot satisfy another.
        DocComments comments;
        // The cases share one path. It shows up only in class entries, and just the `View` case
        // expects one of those.
        comments.ScanHeader(reach.header, "ui/View.h");
        comments.ScanDescriptions(reach.descriptions);
        EXPECT_THAT(comments.Entries(), testing::IsSupersetOf(reach.found)) << reach.how;
    }
}

TEST(DocCommentsTest, WritesATableThatQuotesTheTexts) {
    DocComments comments;
    // Once the compiler has read this literal, the comment holds plain quotes and a single
    // backslash.
    comments.ScanHeader("/// Says \"hi\" \\ twice.\nstruct Greeting {};\n", "Greeting.h");

    const std::string table = comments.WriteTable();
    // The raw string shows the row as it must stand in the generated source, with quotes and
    // backslash escaped again so that it compiles to the same text. No descriptions were scanned:
    // a class gets its row from the header alone.
    EXPECT_THAT(table, testing::HasSubstr(R"({'c', "Greeting", "Greeting.h", "Says \"hi\" \\ twice."},)"));
    EXPECT_THAT(table, testing::HasSubstr("std::span<const DocText> DocTexts()"));
}

} // namespace
