#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class ObjectUniqueName;
class Quest;
class Text;

/// A button for one quest: it opens the quest's details, or collects it once it is finished.
class QuestHudButton : public Component {
public:
    /// Shows this quest on the button and follows its progress.
    void Populate(::Quest& quest);
    const Ref<::Quest>& Quest() const { return _quest; }
    void UpdateProgressText();
    void Button_Clicked();

    /// Shows the quest's icon.
    Ref<Image> portraitImage;
    /// Opens the quest's details, or collects the quest once it is finished.
    Ref<Button> button;
    /// Shown on a new quest and after each step is met, until the button is pressed.
    Ref<SceneObject> notificationObject;
    /// Shown once the quest is finished.
    Ref<SceneObject> finishedObject;
    /// Shows the conditions met as "2 / 5".
    Ref<Text> progressText;
    /// Given a name made from `uniqueNameFormat`, so that a tutorial can point at the button.
    Ref<ObjectUniqueName> uniqueNameObject;
    /// Takes the quest's name.
    std::string uniqueNameFormat = "QuestButton_{0}";

protected:
    void OnCreated() override;

private:
    void OnStepCompleted();

    Ref<::Quest> _quest;
};
