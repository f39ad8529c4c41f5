/*
 * Checks three menu widgets by spawning each from a piece of JSON and driving it from code, with
 * time run forward where the widget animates. The JSON wires fields to objects by path, so a test
 * reads the same label, page or filler that the widget writes.
 */
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/menus/widgets/ProgressPanelScript.h"
#include "game/menus/widgets/TabbedView.h"
#include "support/engine/EngineTest.h"

namespace {

using MenuWidgetsTest = EngineTest;

TEST_F(MenuWidgetsTest, AReadoutAddsUpChangesFromTheOldValueForASecond) {
    auto& readout = Spawn<NumberReadoutScript>(
        R"({ "Text": {}, "NumberReadoutScript": { "ValueLabel": "@", "showDeltaValue": true } })");
    const auto shownAfter = [&](int value, float seconds) {
        readout.value = value;
        RunSeconds(seconds);
        return readout.ValueLabel->GetText();
    };

    readout.SetValueDirectly(100);
    EXPECT_EQ(shownAfter(150, 0.5f), "100 + 50");
    // A new change starts the second again: 1.4 seconds after the first one the sum still stands,
    // and it still counts from 100.
    EXPECT_EQ(shownAfter(170, 0.9f), "100 + 70");
    EXPECT_EQ(shownAfter(170, 0.2f), "170");
    EXPECT_EQ(shownAfter(160, 0.1f), "170 - 10");
}

TEST_F(MenuWidgetsTest, TabsFollowTheirTogglesAndAnnounceOnlyChanges) {
    auto& view = Spawn<TabbedView>(R"({
        "TabbedView": { "tabButtons": ["@A", "@B"], "tabs": ["@PageA", "@PageB"] }, "ToggleGroup": {},
        "/A": { "Toggle": {} }, "/B": { "Toggle": {} }, "/PageA": {}, "/PageB": {} })");
    std::vector<int> changes;
    view.TabChanged.SubscribeUnowned([&](int tab) { changes.push_back(tab); });

    view.tabButtons[1]->SetIsOn(true);
    // The toggle has already made tab 1 current, so this call must add nothing to the changes.
    view.SetCurrentTab(1);
    EXPECT_FALSE(view.tabs[0]->IsActiveSelf());
    EXPECT_TRUE(view.tabs[1]->IsActiveSelf());

    view.SetCurrentTab(0);
    EXPECT_TRUE(view.tabButtons[0]->IsOn());
    EXPECT_THAT(changes, testing::ElementsAre(1, 0));
}

TEST_F(MenuWidgetsTest, AProgressPanelCountsInWholeStepsToItsNewValue) {
    auto& panel = Spawn<ProgressPanelScript>(
        R"({ "ProgressPanelScript": { "Filler": "@Fill", "ValueLabel": "@Label", "showMaxValue": true },
        "/Fill": { "RectTransform": {} }, "/Label": { "Text": {} } })");
    panel.SetMaxValue(10);
    panel.SetValue(2.7f);
    EXPECT_EQ(panel.ValueLabel->GetText(), "2/10");

    panel.TweenValueChange(6.5f, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(panel.value(), std::trunc(panel.value()));
    // Halfway from 2.7 to 6.5 is 4.6, so a whole number near 4 is due; the range leaves room for
    // easing.
    EXPECT_THAT(panel.value(), testing::AllOf(testing::Ge(3), testing::Le(5)));
    RunSeconds(0.6f);
    EXPECT_EQ(panel.value(), 6.5f);
    EXPECT_EQ(panel.ValueLabel->GetText(), "6/10");
    // The fill takes the exact share, 6.5 of 10, while the label drops the fraction.
    EXPECT_FLOAT_EQ(panel.Filler->AnchorMax().x, 0.65f);
}

} // namespace
