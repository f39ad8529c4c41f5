/*
 * Builds the list of days from the daily manager's state, one row for each reward. The rows are a
 * snapshot: they are rebuilt on `Init`, on start and whenever the window is made visible, but do
 * not follow the timer in between. Each row is filled with its reward first and then marked as
 * collected or ready.
 */
#include "game/progression/chests/DailyLogInMenu.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/foundation/util/Utilities.h"
#include "game/progression/chests/DailyLogInManager.h"

DESCRIBE(DailyLogInDayScript)
    .Field("Name", &DailyLogInDayScript::Name)
    .Field("DayText", &DailyLogInDayScript::DayText)
    .Field("Image", &DailyLogInDayScript::Image)
    .Field("Highlight", &DailyLogInDayScript::Highlight)
    .Method("OnClick", &DailyLogInDayScript::OnClick);

DESCRIBE(DailyLogInMenu)
    .Field("DayItem", &DailyLogInMenu::DayItem, FieldFlags::Required)
    .Field("ScrollView", &DailyLogInMenu::ScrollView, FieldFlags::Required)
    .Field("ItemsList", &DailyLogInMenu::ItemsList, FieldFlags::Required);

void DailyLogInDayScript::SetReward(int day, int itemID) {
    DayNumber = day;
    RewardID = itemID;
    DayText->SetText(Format("Day {0}", day));
    SetImageAndName(itemID);
}

// Looks the item up by its ID and takes both name and icon from that prefab, so the ID must belong
// to an existing item.
void DailyLogInDayScript::SetImageAndName(int itemID) {
    const Ref<BaseItemScript> item = ItemFactory::GetPrefabBaseItem(itemID);
    Name->SetText(item->Owner().Name());
    Image->sprite = item->Icon();
}

// Overwrites the name that `SetReward` wrote, so it has to be called after it.
void DailyLogInDayScript::SetCollected() {
    isCollected = true;
    Name->SetText("Collected");
}

void DailyLogInDayScript::SetReadyToCollect() {
    isReadyToCollect = true;
    EnableHighlight();
}

void DailyLogInDayScript::EnableHighlight() {
    Highlight->SetEnabled(true);
}

void DailyLogInDayScript::DisableHighlight() {
    Highlight->SetEnabled(false);
}

void DailyLogInDayScript::SetWindow(DailyLogInMenu& window) {
    myWindow = window;
}

void DailyLogInMenu::OnStart() {
    DefaultMenu::OnStart();
    RenderDays();
}

void DailyLogInMenu::SetMenuToBeVisible(bool visible) {
    // Rebuilds before the window shows, so that a collection made while it was hidden is already
    // marked.
    if (visible)
        RenderDays();
    DefaultMenu::SetMenuToBeVisible(visible);
}

void DailyLogInMenu::RenderDays() {
    const DailyLogInManager& daily = *AppInterface::DailyLogInManager;
    // The old rows go first, as each call makes the full set again and would otherwise add a
    // second one.
    TransformUtil::DestroyChildrenImmediate(ItemsList->Owner());
    for (int day = 1; day <= daily.GetMaximumDaysToCollect(); ++day) {
        const Ref<BaseItemScript> reward = daily.GetRewardForDay(day);
        auto& row = Utilities::CreateInstance(DayItem->Owner(), &ItemsList->Owner(), true)
                        .RequireComponent<DailyLogInDayScript>();
        row.SetReward(day, reward->uniqueId);
        row.SetWindow(*this);
        // With 2 days collected, days 1 and 2 are marked as collected. Day 3 is highlighted if the
        // timer is full and left plain if it is still running, as are the days after it.
        if (day <= daily.DailyLogInsCollected())
            row.SetCollected();
        else if (day == daily.DailyLogInsCollected() + 1 && daily.ReadyToCollect())
            row.SetReadyToCollect();
    }
    // The scroll view makes the list as tall as these cells need.
    ItemsList->cellSize = DayItem->RequireComponent<RectTransform>().SizeDelta();
    // A vertical position of 1 is the top, so each rebuild also returns the player to day 1.
    ScrollView->SetNormalizedPosition({0, 1});
}
