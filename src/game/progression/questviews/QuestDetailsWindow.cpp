/*
 * Builds one page per quest and opens on the viewed one, with the others taken from the quest
 * manager if asked. Populate has to come first: AnimateAppear and AnnounceAsNew work on the page
 * it remembers and do not check that there is one.
 */
#include "game/progression/questviews/QuestDetailsWindow.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/lists/SwipeRect.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/questviews/QuestView.h"

#include <algorithm>

namespace {

constexpr float AppearSeconds = 0.5f;
constexpr float FlyingIconScale = 4;

} // namespace

DESCRIBE(QuestDetailsWindow)
    .Field("questViewPrefab", &QuestDetailsWindow::questViewPrefab, FieldFlags::Required)
    .Field("swipeRect", &QuestDetailsWindow::swipeRect, FieldFlags::Required)
    .Field("questViewParent", &QuestDetailsWindow::questViewParent, FieldFlags::Required)
    .Method("CloseAll", &QuestDetailsWindow::CloseAll)
    .Method("OnClickBackButton", &QuestDetailsWindow::OnClickBackButton);

void QuestDetailsWindow::Populate(Quest& viewedQuest, bool populateOthers) {
    TransformUtil::DestroyChildren(*questViewParent);
    _viewedQuest = viewedQuest;
    _viewedQuestView = nullptr;

    // The sort is stable, so quests of equal priority keep the order in which they started:
    // priorities 5, 9, 5 become 9, then the older 5, then the newer.
    std::vector<Quest*> quests =
        populateOthers ? AppInterface::QuestManager->VisibleQuests() : std::vector{&viewedQuest};
    std::ranges::stable_sort(quests, std::greater(), &Quest::uiPriority);
    const int count = static_cast<int>(quests.size());
    // The content's right anchor grows with the number of pages: three quests set it to 3, and the
    // swipe panel gets three steps to match.
    RectTransform::Of(*questViewParent).SetAnchorMax({count, 1});
    swipeRect->SetNumSteps(count);

    for (int page = 0; page < count; ++page) {
        QuestView* view = Instantiate(questViewPrefab, questViewParent);
        view->Populate(*quests[page]);
        if (quests[page]->Name() != viewedQuest.Name())
            continue;
        _viewedQuestView = view;
        // Positions run from 0 for the first page to 1 for the last, so of five pages the second
        // is at 1 / 4 = 0.25. A single page is left out, as it would divide by zero.
        if (count > 1)
            swipeRect->SetNormalizedPosition({static_cast<float>(page) / static_cast<float>(count - 1), 0});
    }
}

void QuestDetailsWindow::AnimateAppear() {
    _viewedQuestView->RequireComponent<Animator>().SetTrigger("Appear");
}

void QuestDetailsWindow::AnnounceAsNew() {
    const Ref<Text> title = _viewedQuestView->titleText;
    title->SetText("New Quest!");
    AnimateAppear();
    _viewedQuestView->HoldStepsAtTop(AppearSeconds);

    // The icon is captured now and the title's position is read on closing, so the flight starts
    // from wherever the title then stands. The handler uses neither the window nor the quest.
    Closing.Subscribe(title.Get(), [title, icon = _viewedQuest->icon] {
        UIManager& ui = *AppInterface::UIManager;
        ui.SpawnDoober(title->Owner().Position(), ui.ActiveGameOverlayHudMenu()->questButton, 0, FlyingIconScale, {},
                       icon, true, true);
    });
}

void QuestDetailsWindow::CloseAll() {
    SoundManager::Play(&SoundManager::MenuTap);
    AppInterface::UIManager->CloseAllNonOverlayWindows();
}

void QuestDetailsWindow::OnClickBackButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}
