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

    Ref<Text> Name;
    Ref<Text> DayText;
    Ref<::Image> Image;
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

    Ref<DailyLogInDayScript> DayItem;
    Ref<::ScrollView> ScrollView;
    Ref<GridLayout> ItemsList;

protected:
    void OnStart() override;

private:
    void RenderDays();
};
