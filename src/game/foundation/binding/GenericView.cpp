/*
 * Describes the value views for content and guards their manual targets: both reading and setting
 * one pass through the same type check.
 */
#include "game/foundation/binding/GenericView.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/foundation/binding/TypeUtil.h"

DESCRIBE(GenericViewBase)
    .InNamespace("CodelessUI")
    .Field("property", &GenericViewBase::property)
    .Property("Value", &GenericViewBase::GetValue)
    .Property("ManualTarget", &GenericViewBase::ManualTarget, &GenericViewBase::SetManualTarget);

// The form that takes any value goes by a plain name in content, without template brackets.
DESCRIBE(GenericView<>).Named("CodelessUI.GenericView");

Value GenericViewBase::Checked(const Value& target) const {
    // An empty target passes, so a view can be cleared; a target of another type throws and names
    // both types.
    if (target && !TypeUtil::IsAssignable(RequiredType(), target.Type()))
        throw InvalidCastException(Format("{0} shows a {1}, not a {2}.", *this, RequiredType(), *target.Type()));
    return target;
}
