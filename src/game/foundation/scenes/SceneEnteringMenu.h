#pragma once

#include "engine/scene/SceneManager.h"
#include "game/menus/DefaultMenu.h"

class Image;
class Text;

/// The loading screen.
class SceneEnteringMenu : public DefaultMenu {
public:
    /// Shows the text, and the operation's progress on the bar.
    void ShowLoadingScreen(const AsyncOperation& operation, const std::string& text);
    /// Shows the text without the bar.
    void ShowLoadingScreen(const std::string& text);
    /// Tells its listeners that the curtain is closed, so that the level can change behind it.
    void IntermediateAction() { OnIntermediate.Raise(); }

    /// It stays as it is, whatever opens over it.
    void SetMenuToBeVisible(bool /*visible*/) override {}

    Event<> OnIntermediate;

    /// The image whose fill shows the loading's progress; hidden when there is none to show.
    Ref<Image> loadingBar;
    /// Label of what is loading.
    Ref<Text> loadingText;

protected:
    void OnUpdate() override;

private:
    void Show(const std::string& text, bool withBar);

    std::optional<AsyncOperation> _operation;
};
