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
    void Populate(::Quest& quest);
    const Ref<::Quest>& Quest() const { return _quest; }
    void UpdateProgressText();
    void Button_Clicked();

    Ref<Image> portraitImage;
    Ref<Button> button;
    Ref<SceneObject> notificationObject;
    Ref<SceneObject> finishedObject;
    Ref<Text> progressText;
    Ref<ObjectUniqueName> uniqueNameObject;
    /// Takes the quest's name.
    std::string uniqueNameFormat = "QuestButton_{0}";

protected:
    void OnCreated() override;

private:
    void OnStepCompleted();

    Ref<::Quest> _quest;
};
