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
    /// Shows the condition's description.
    Ref<Text> text;
    /// Leads to where the condition can be met; shown only on the current step while it is unmet and the condition can
    /// lead somewhere.
    Ref<Button> findButton;
    /// Shown only once the condition is met.
    Ref<SceneObject> checkmark;
    /// Shows the condition's icon.
    Ref<Image> iconImage;
    /// Filled by the condition's progress.
    Ref<Image> progressFill;
    /// Shows the progress as "2 / 5".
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
