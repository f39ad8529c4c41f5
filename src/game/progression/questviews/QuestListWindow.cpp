/*
 * Takes a sorted snapshot of the visible quests and the unread names when the window starts, then
 * builds its rows from that. Any change of a category toggle throws the rows away and builds them
 * anew from the same snapshot, so a quest started while the window is open does not join it.
 */
#include "game/progression/questviews/QuestListWindow.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/questviews/QuestView.h"

#include <algorithm>

DESCRIBE(QuestListWindow)
    .Field("questViewPrefab", &QuestListWindow::questViewPrefab, FieldFlags::Required)
    .Field("questViewParent", &QuestListWindow::questViewParent, FieldFlags::Required)
    .Field("categories", &QuestListWindow::categories)
    .Field("categoryToggles", &QuestListWindow::categoryToggles)
    .Method("UpdateUI", &QuestListWindow::UpdateUI)
    .Method("OnClickCloseButton", &QuestListWindow::OnClickCloseButton)
    .Method("OnClickTabButton", &QuestListWindow::OnClickTabButton);

void QuestListWindow::OnStart() {
    DefaultMenu::OnStart();

    QuestManager& manager = *AppInterface::QuestManager;
    std::vector<Quest*> quests = manager.VisibleQuests();
    // Pairs compare by category first, in the order of the enum, and the minus sign puts higher
    // priorities ahead. Story 2, Bonus 9 and Story 5 come out as Story 5, Story 2, Bonus 9.
    std::ranges::stable_sort(quests, {}, [](Quest* quest) { return std::pair(quest->category, -quest->uiPriority); });
    _quests.assign(quests.begin(), quests.end());
    // The names must be copied before the manager's list is cleared, or no row would get its
    // badge.
    _unread = manager.UnreadQuests();
    manager.ClearUnreadQuests();

    for (std::size_t i = 0; i < std::min(categories.size(), categoryToggles.size()); ++i)
        _toggles[categories[i]] = categoryToggles[i];
    for (const auto& [category, toggle] : _toggles)
        toggle->ValueChanged.Subscribe(this, &QuestListWindow::UpdateUI);
    UpdateUI();
}

void QuestListWindow::UpdateUI() {
    TransformUtil::DestroyChildren(*questViewParent);
    for (const Ref<Quest>& quest : _quests) {
        if (quest && IsCategoryShown(quest->category))
            AddView(*quest);
    }
}

bool QuestListWindow::IsCategoryShown(QuestCategory category) const {
    // A category without a toggle yields an empty reference and is shown, so quests of a category
    // with no tab cannot be filtered out.
    const Ref<Toggle> toggle = _toggles.GetOr(category);
    return !toggle || toggle->IsOn();
}

void QuestListWindow::AddView(Quest& quest) {
    QuestView* view = Instantiate(questViewPrefab, questViewParent);
    view->Populate(quest);
    if (view->badgeObject)
        view->badgeObject->SetActive(std::ranges::count(_unread, quest.Name()) > 0);

    view->RequireComponent<Button>().onClick.Subscribe(&quest, [view, &quest] {
        if (view->badgeObject)
            view->badgeObject->SetActive(false);
        // The true makes the other visible quests pages of the details window too, so the player
        // can swipe on from this one.
        AppInterface::UIManager->ShowQuestDetailsWindow(quest, true);
        SoundManager::Play(&SoundManager::MenuTap);
    });
}

void QuestListWindow::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

// Only plays the sound. The filtering follows from the toggle's ValueChanged, which OnStart
// connected to UpdateUI.
void QuestListWindow::OnClickTabButton() {
    SoundManager::Play(&SoundManager::MenuTapSmall);
}
