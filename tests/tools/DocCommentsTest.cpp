#include "tools/DocComments.h"

#include <gmock/gmock.h>

namespace {

using Kind = DocComments::Kind;
using Entry = DocComments::Entry;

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

TEST(DocCommentsTest, WritesATableThatQuotesTheTexts) {
    DocComments comments;
    comments.ScanHeader("/// Says \"hi\" \\ twice.\nstruct Greeting {};\n", "Greeting.h");

    const std::string table = comments.WriteTable();
    EXPECT_THAT(table, testing::HasSubstr(R"({'c', "Greeting", "Greeting.h", "Says \"hi\" \\ twice."},)"));
    EXPECT_THAT(table, testing::HasSubstr("std::span<const DocText> DocTexts()"));
}

} // namespace
