#pragma once

#include "game/menus/DefaultMenu.h"

class Quest;
class QuestView;
class SwipeRect;

/// One quest in full, alone or as a page among the others to swipe to.
class QuestDetailsWindow : public DefaultMenu {
public:
    void Populate(Quest& viewedQuest, bool populateOthers);
    const Ref<Quest>& ViewedQuest() const { return _viewedQuest; }
    /// Empty if the pages are those of the listed quests and that one is not among them.
    const Ref<QuestView>& ViewedQuestView() const { return _viewedQuestView; }
    void AnimateAppear();
    /// Makes it the "New Quest!" popup, from which the icon flies to the HUD when it closes.
    void AnnounceAsNew();

    /// Closes every window but the overlays.
    void CloseAll();
    /// Closes this window.
    void OnClickBackButton();

    /// The page made for each quest shown.
    Ref<QuestView> questViewPrefab;
    /// Swipes between the pages; it opens on the viewed quest.
    Ref<SwipeRect> swipeRect;
    /// The swipe panel's content.
    Ref<SceneObject> questViewParent;

private:
    Ref<Quest> _viewedQuest;
    Ref<QuestView> _viewedQuestView;
};
