#pragma once

#include "core/containers/OrderedMap.h"
#include "game/menus/DefaultMenu.h"

class Quest;
class QuestView;
class Toggle;
enum class QuestCategory;

/// Lists the quests as they were when it opened, and marks them read.
class QuestListWindow : public DefaultMenu {
public:
    /// Lists anew the quests of the categories whose toggles are on.
    void UpdateUI();
    /// Closes the window.
    void OnClickCloseButton();
    /// Plays the tap of a tab.
    void OnClickTabButton();

    /// The view made for each quest; it must have a button, which opens the quest's details.
    Ref<QuestView> questViewPrefab;
    /// The views are made under this.
    Ref<SceneObject> questViewParent;
    /// Each toggle filters the category with its index. A category without one always shows.
    std::vector<QuestCategory> categories;
    /// Each shows or hides the quests of the category at the same place in `categories`.
    std::vector<Ref<Toggle>> categoryToggles;

protected:
    void OnStart() override;

private:
    bool IsCategoryShown(QuestCategory category) const;
    void AddView(Quest& quest);

    std::vector<std::string> _unread;
    std::vector<Ref<Quest>> _quests;
    OrderedMap<QuestCategory, Ref<Toggle>> _toggles;
};
