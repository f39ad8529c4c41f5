/*
 * Starts loading the named scene at creation and returns without waiting for it to finish.
 */
#include "game/foundation/scenes/AutoLoadScene.h"

#include "core/reflection/Describe.h"
#include "engine/scene/SceneManager.h"

DESCRIBE(AutoLoadScene).Field("sceneName", &AutoLoadScene::sceneName);

void AutoLoadScene::OnCreated() {
    SceneManager::LoadAsync(sceneName, SceneManager::LoadMode::Single);
}
