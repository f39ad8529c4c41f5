/*
 * Checks the marks on the spots where decorations go: a plus while a spot is free and a highlight
 * on the chosen one. SetUp plays a new game by script up to the open design window; the test then
 * taps and buys by script and reads the marks from the scene's slots, matched by cell.
 */
#include "core/text/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/board/level/GridUtil.h"
#include "support/game/GameTest.h"

namespace {

using Cell = Vector2Int;

/// The shore's decoration spots at home, with the design window open.
class DesignMode : public GameTest {
protected:
    void SetUp() override {
        Drive(R"(repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
call CurrencyManager.goldAmount 1100
tap "Design"
wait 1)");
    }

    struct Look {
        bool plus;
        bool chosen;
        bool operator==(const Look&) const = default;
    };

    /// How each spot looks, with its cell.
    static std::vector<std::pair<Cell, Look>> Spots() {
        std::vector<std::pair<Cell, Look>> spots;
        for (const DesignModeSlotUI* slot : SceneManager::FindAll<DesignModeSlotUI>()) {
            // A slot that is about to be destroyed can still be found, and would add an outdated
            // look for its cell.
            if (!slot->Owner().IsDoomed())
                spots.emplace_back(
                    GridUtil::ToGridPoint(slot->Owner().Position()),
                    Look{slot->iconImage->IsEnabled(), slot->selectedImage->Owner().IsActiveInHierarchy()});
        }
        return spots;
    }
    static Look SpotOn(Cell cell) {
        for (const auto& [at, look] : Spots()) {
            if (at == cell)
                return look;
        }
        // Throwing ends the test with the cell's name instead of comparing a made-up look.
        throw std::runtime_error(Format("no spot on {0}", cell));
    }
};

TEST_F(DesignMode, OnlyAFreeSpotShowsItsPlusAndOnlyTheChosenOneIsMarked) {
    const Cell shore{3, 18};
    const auto spots = Spots();
    // The last part needs a spot besides the shore; with only one, spots[1] would be out of range.
    ASSERT_GE(spots.size(), 2u);
    for (const auto& [cell, look] : spots)
        EXPECT_EQ(look, (Look{true, false})) << Format("{0}", cell);

    Drive("tap 3 18\ntap \"Fountain/Buy\"\nexpect cell 3 18 \"Fountain\"");
    for (const auto& [cell, look] : Spots())
        EXPECT_EQ(look, (Look{cell != shore, cell == shore})) << Format("{0}", cell);

    // A swap leaves the spot taken; choosing another spot moves the mark and leaves each plus as it was.
    Drive("tap \"Sunflowers/Buy\"\nexpect cell 3 18 \"Sunflowers\"");
    EXPECT_EQ(SpotOn(shore), (Look{false, true}));
    const Cell other = spots[0].first == shore ? spots[1].first : spots[0].first;
    Drive(Format("tap {0} {1}", other.x, other.y));
    for (const auto& [cell, look] : Spots())
        EXPECT_EQ(look, (Look{cell != shore, cell == other})) << Format("{0}", cell);
}

} // namespace
