#include "game/progression/tutorial/IntroComicWindow.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(IntroComicWindow)
    .Method("Advance", &IntroComicWindow::Advance)
    .Method("IntroFinished", &IntroComicWindow::IntroFinished);

void IntroComicWindow::OnCreated() {
    ShowNextPicture();
}

void IntroComicWindow::OnUpdate() {
    // It lies over the board, not over a window that the player opened while it plays; taps on that window leave
    // its pages where they are.
    bool seen = true;
    if (auto* group = GetComponent<CanvasGroup>()) {
        seen = !AppInterface::UIManager->AnyNonOverlayWindowOpen();
        group->alpha = seen ? 1 : 0;
        group->blocksRaycasts = seen;
    }
    if (seen && Input::PointerPressed())
        Advance();
}

void IntroComicWindow::Advance() {
    SoundManager::Play(&SoundManager::PageTurn);
    ShowNextPicture();
}

void IntroComicWindow::ShowNextPicture() {
    RequireComponent<Animator>().SetTrigger("Advance");
}

void IntroComicWindow::IntroFinished() {
    Destroy(Owner());
    Accepted.Raise();
}
