#include "game/progression/tutorial/IntroComicWindow.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(IntroComicWindow)
    .Method("Advance", &IntroComicWindow::Advance)
    .Method("IntroFinished", &IntroComicWindow::IntroFinished);

void IntroComicWindow::OnCreated() {
    ShowNextPicture();
}

void IntroComicWindow::OnUpdate() {
    if (Input::PointerPressed())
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
