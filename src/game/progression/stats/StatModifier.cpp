/*
 * Applies one arithmetic step to a number, once or several times over, and tells listeners when
 * the active count changes. Modify and SetActiveCount read the count through ActiveCount, which
 * calls EnsureLoaded first, while LoadState and LoadDefaultState fill in the field itself.
 * ModifierString and the effect label also draw on the owning stack, so SetOwner has to come
 * before them.
 */
#include "game/progression/stats/StatModifier.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/stats/ModifierStackStat.h"

#include <cmath>

namespace {

constexpr float SecondsBetweenLabels = 0.25f;

// Being noreturn, it lets the switches below end without a return for an enum value outside the
// four.
[[noreturn]] void ThrowUnknown(StatModifier::MathOperation operation) {
    throw ArgumentOutOfRangeException(Format("{0} is no stat operation.", operation));
}

} // namespace

DESCRIBE_ENUM(StatModifier::MathOperation, Add, Subtract, Multiply, Divide);

DESCRIBE(StatModifier)
    .Field("value", &StatModifier::value)
    .Field("operation", &StatModifier::operation)
    .Field("defaultActive", &StatModifier::defaultActive)
    .Field("repeatByActiveCount", &StatModifier::repeatByActiveCount)
    .Property("ActiveCount", &StatModifier::ActiveCount, &StatModifier::SetActiveCount)
    .Property("Value", &StatModifier::Value)
    .Property("ValuePercentString", &StatModifier::ValuePercentString)
    .Property("ModifierString", &StatModifier::ModifierString);

float StatModifier::Modify(float inputValue) const {
    if (ActiveCount() == 0)
        return inputValue;

    // The call above has already loaded the count, so the field can be read directly. With an
    // operand of 1.5 and a count of 2, an input of 10 becomes 10 * 1.5 * 1.5 = 22.5 if the count
    // repeats, and 15 if not.
    const float times = repeatByActiveCount ? static_cast<float>(_activeCount) : 1;
    switch (operation) {
    case MathOperation::Add: return inputValue + Value() * times;
    case MathOperation::Subtract: return inputValue - Value() * times;
    case MathOperation::Multiply: return inputValue * std::pow(Value(), times);
    case MathOperation::Divide: return inputValue / std::pow(Value(), times);
    }
    ThrowUnknown(operation);
}

int StatModifier::ActiveCount() const {
    EnsureLoaded();
    return _activeCount;
}

void StatModifier::SetActiveCount(int count) {
    if (count < 0) {
        Log::Error("Invalid active count {0} sent to stat modifier.", count);
        count = 0;
    }
    // Comparing through ActiveCount loads the saved count first; an equal count raises neither
    // event.
    if (count == ActiveCount())
        return;
    _activeCount = count;
    StateChanged.Raise(*this);
    ValueChanged.Raise();
}

void StatModifier::SetOwner(ModifierStackStat* owner) {
    _owner = owner;
}

std::string StatModifier::ValuePercentString() const {
    // Whole percents only: 0.125 becomes 12.5 and then "12%".
    return Format("{0}%", Maths::RoundToInt(Value() * 100));
}

std::string StatModifier::OperationString() const {
    switch (operation) {
    case MathOperation::Add: return "+";
    case MathOperation::Subtract: return "-";
    case MathOperation::Multiply: return "x";
    case MathOperation::Divide: return "/";
    }
    ThrowUnknown(operation);
}

std::string StatModifier::ModifierString() const {
    const std::string operand = _owner->IsPercent() ? ValuePercentString() : ToText(Value());
    return Format("{0}{1} {2}", OperationString(), operand, _owner->DisplayName());
}

void StatModifier::SpawnEffectLabel(Vector3 position, float delay) const {
    AppInterface::UIManager->SpawnScrollingLabelInWorld(Strings::ToUpper(ModifierString()) + "!", position, false,
                                                        delay);
}

float StatModifier::SetActiveCountAndSpawnEffectLabelIfChanged(int newActiveCount, Vector3 position, float delay) {
    const int oldCount = ActiveCount();
    SetActiveCount(newActiveCount);
    // Going from 1 to 2 without repeatByActiveCount leaves the effect as it was, so there is no
    // label and the delay is handed back unchanged. Otherwise a delay of 0 returns 0.25, which
    // staggers the labels of a run of modifiers.
    if (newActiveCount <= oldCount || (oldCount > 0 && !repeatByActiveCount))
        return delay;
    SpawnEffectLabel(position, delay);
    return delay + SecondsBetweenLabels;
}

Value StatModifier::State() const {
    // Inside the class, Value means the operand's method, so the global type needs its leading
    // colons.
    return ::Value::Of(_activeCount);
}

void StatModifier::LoadState(const ::Value& loadedState) {
    const int* saved = loadedState.As<int>();
    if (!saved) {
        LoadDefaultState();
        return;
    }
    // Written straight to the field, so a load raises ValueChanged but not StateChanged.
    _activeCount = *saved;
    ValueChanged.Raise();
}

void StatModifier::LoadDefaultState() {
    _activeCount = defaultActive ? 1 : 0;
    ValueChanged.Raise();
}
