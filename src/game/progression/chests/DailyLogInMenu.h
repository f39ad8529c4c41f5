#pragma once

#include "game/menus/DefaultMenu.h"

class DailyLogInMenu;
class GridLayout;
class Image;
class ScrollView;
class Text;

/// One day in the daily chest's window.
class DailyLogInDayScript : public Component {
public:
    void SetReward(int day, int itemID);
    void SetImageAndName(int itemID);
    void SetCollected();
    void SetReadyToCollect();
    void EnableHighlight();
    void DisableHighlight();
    void SetWindow(DailyLogInMenu& window);
    /// Collecting happens at the chest in the world.
    void OnClick() {}

    /// Shows the reward's template name, or "Collected" once it is.
    Ref<Text> Name;
    /// Shows "Day" and the day's number.
    Ref<Text> DayText;
    /// Shows the reward's icon.
    Ref<::Image> Image;
    /// Shown on the day that is ready to collect.
    Ref<::Image> Highlight;

    int DayNumber = 0;
    int RewardID = 0;
    bool isCollected = false;
    bool isReadyToCollect = false;
    Ref<DailyLogInMenu> myWindow;
};

/// Lists the days of the daily chest's cycle.
class DailyLogInMenu : public DefaultMenu {
public:
    void Init() { RenderDays(); }
    void SetMenuToBeVisible(bool visible) override;

    /// The row made for each day of the cycle; the list's cells take its size.
    Ref<DailyLogInDayScript> DayItem;
    /// Scrolls the days; it opens at the top.
    Ref<::ScrollView> ScrollView;
    /// The rows are made under this.
    Ref<GridLayout> ItemsList;

protected:
    void OnStart() override;

private:
    void RenderDays();
};
