/*
 * Builds a condition's record key and passes count changes through one setter, which stores the
 * number before it notifies.
 */
#include "game/progression/conditions/PersistedTutorialCondition.h"

#include "core/text/Format.h"
#include "game/progression/quests/Quest.h"

#include <algorithm>

std::string UntypedPersistedCondition::ID() const {
    // The name and sibling position are part of the key, so renaming or reordering the object
    // changes it.
    const std::string id = Format("{0}_{1}", Owner().Name(), Owner().SiblingIndex() - 1);
    const Quest* quest = Owner().Parent() ? Owner().Parent()->GetComponent<Quest>() : nullptr;
    return quest ? quest->ID() + "_" + id : id;
}

PersistedObjectRegistrationMode UntypedPersistedCondition::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Manual;
}

void UntypedPersistedCondition::SetCount(int count) {
    Counter() = count;
    NotifyStateChanged();
}

void UntypedPersistedCondition::CountAtLeast(int count) {
    // A count of 5 stays 5 when given 3, and becomes 8 when given 8.
    SetCount(std::max(Counter(), count));
}
