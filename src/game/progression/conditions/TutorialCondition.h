#pragma once

#include "engine/scene/Component.h"
#include "game/progression/quests/IQuestStep.h"

class BaseItemScript;
class ItemTapMenu;
class SceneManifestEntry;
class Sprite;

/// One question about the player's progress. Quests and tutorial steps wait for the answer to be yes, and the quest
/// views show it as a line with a count and a find button.
class TutorialCondition : public Component, public IQuestStep {
public:
    static constexpr float NoProgressBar = -1;

    bool IsSkippable() const override { return isSkippable; }

    std::string Description() const;
    Sprite* Icon() const;
    /// A template or a board item; null if there is nothing to look at.
    BaseItemScript* ItemToFocus() const;
    /// False while the player is outside the level that it is forced to.
    bool InCorrectLevel() const;

    /// Unless it is overridden, reading it runs the check.
    virtual int Progress() { return CheckConditions() ? 1 : 0; }
    virtual int MaxProgress() const { return 1; }
    /// How full its bar is, or `NoProgressBar` if the count says that.
    virtual float ProgressBar() const { return NoProgressBar; }

    virtual bool ShouldShowFindButton() const;
    /// Leads the player to what it asks for.
    virtual void FindAction();
    /// The player has accepted the dialog of the tutorial step that it ends.
    virtual void AcceptDialogTrigger() {}
    /// Its quest has moved past it.
    virtual void Cleanup() { StopPulsing(); }
    void StopPulsing();

    /// The line that the quest views show, in place of the one that the condition makes up.
    std::string customDescription;
    /// The icon that the quest views show, in place of the condition's own.
    Sprite* customIcon = nullptr;
    /// What the find button looks at, in place of the condition's own choice.
    Ref<BaseItemScript> customItemToFocus;
    /// The find button opens this.
    Ref<ItemTapMenu> customWindowToOpen;
    /// The level that the find button travels to first.
    SceneManifestEntry* levelToGoTo = nullptr;
    /// Only what happens in `levelToGoTo` counts.
    bool forceToBeInLevel = false;
    /// A quest may pass it, once a later condition is met, without it being met.
    bool isSkippable = true;
    /// Passed as soon as it is reached, and neither shown nor counted.
    bool isHiddenInstantFinish = false;
    /// The find button may look at copies on cells that take no taps.
    bool canFocusUnreachableItem = false;

protected:
    /// How long a find action's camera move takes.
    static constexpr float FindSeconds = 0.5f;

    virtual std::string DefaultDescription() const { return {}; }
    virtual Sprite* DefaultIcon() const { return nullptr; }
    virtual BaseItemScript* DefaultItemToFocus() const { return nullptr; }

    /// `levelToGoTo` is set and is not the current level.
    bool MustTravel() const;
    /// How a find action starts: it clears the screen, and opens the travel map if need be. True if the rest is to
    /// be found in this level.
    bool BeginFind();
    /// The copies on the board that a find action may pick.
    std::vector<BaseItemScript*> FocusableCopiesOf(const BaseItemScript& item) const;

private:
    /// Returns the first of them, or null.
    BaseItemScript* PulseCopiesOf(const BaseItemScript& item);

    std::vector<Ref<BaseItemScript>> _pulsingItems;
};

/// A condition that waits for an event. It subscribes on its first check, and again after it was switched off.
class ListeningCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

protected:
    /// Subscribes with `Listen`, and takes in what has happened already if that counts.
    virtual void StartListening() = 0;
    virtual bool CanStartListening() const { return true; }
    virtual bool IsMet() const = 0;

    /// Subscribes until it stops listening. `event` is a static one or a manager's, so it outlives the condition.
    template <class Condition, class... Args, class Callback>
    static void Listen(Condition* condition, Event<Args...>& event, Callback callback) {
        event.Subscribe(condition, std::move(callback));
        condition->_events.push_back(&event);
    }
    bool IsListening() const { return _isListening; }

    void OnDisabled() override;

private:
    std::vector<EventBase*> _events;
    bool _isListening = false;
};
