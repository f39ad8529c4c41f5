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
    void UpdateUI();
    void OnClickCloseButton();
    void OnClickTabButton();

    Ref<QuestView> questViewPrefab;
    Ref<SceneObject> questViewParent;
    /// Each toggle filters the category with its index. A category without one always shows.
    std::vector<QuestCategory> categories;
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
