#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class TutorialCondition;

/// One condition of a quest as a line: its icon, text and progress, and a find button or a check mark.
class QuestStepView : public Component {
public:
    void Populate(TutorialCondition& step, bool completed, bool current);
    void UpdateUI(bool completed, bool current);
    void FindButtonPressed();

    // Each is optional.
    Ref<Text> text;
    Ref<Button> findButton;
    Ref<SceneObject> checkmark;
    Ref<Image> iconImage;
    Ref<Image> progressFill;
    Ref<Text> progressText;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnUpdate() override;

    void OnLevelUnlocked();

    Ref<TutorialCondition> _step;
    int _curProgress = 0;
};
