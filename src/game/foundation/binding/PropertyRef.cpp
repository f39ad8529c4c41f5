/*
 * Resolves a type name and an optional member name to a live value, then reads it, writes it or
 * reports its changes. The target is a manual object, the value of a fitting view higher in the
 * scene, or nothing for a static member. Reads and writes first refresh the cached type and
 * member, then find the target, then use the member. While subscribed, the reference listens to
 * the parent view and to an observable target, and passes their notices on through `ValueChanged`.
 * Finding a target can itself change what is listened to, so the subscription code is written to
 * be re-entered.
 */
#include "game/foundation/binding/PropertyRef.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/foundation/binding/GenericView.h"
#include "game/foundation/binding/Observable.h"
#include "game/foundation/binding/TypeUtil.h"

namespace {

using TargetMode = PropertyRef::TargetMode;

// Removes the prefix from the caller's view when it is there, so the text that remains can be
// parsed next.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Reads "[static|manual|nearest] Type[.Member]". Unlike the fields, this form is refused unless its names exist.
bool ReadBinding(PropertyRef& reference, std::string_view text) {
    // Clears the settings of an earlier binding. The "manual" and "nearest" forms then keep the
    // default mode, and text without a prefix means the parent mode.
    reference = PropertyRef();
    if (SkipPrefix(text, "static "))
        reference.targetMode = TargetMode::Static;
    else if (SkipPrefix(text, "nearest "))
        reference.targetNearestComponent = true;
    else if (!SkipPrefix(text, "manual "))
        reference.targetMode = TargetMode::Parent;

    const bool isStatic = reference.targetMode == TargetMode::Static;
    // The whole text is tried as a type first, because a type name may itself contain dots, as
    // "CodelessUI.GenericView" does. A static binding is refused here, since it needs a member.
    if (TypeUtil::GetType(text)) {
        reference.targetTypeName = text;
        return !isStatic;
    }

    // The last dot separates the member: "AppInterface.EnergyManager" gives the type
    // `AppInterface` and the member `EnergyManager`.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    reference.targetTypeName = text.substr(0, dot);
    reference.targetPropertyName = text.substr(dot + 1);
    const TypeInfo* type = TypeUtil::GetType(reference.targetTypeName);
    return type && TypeUtil::GetProperty(*type, reference.targetPropertyName, isStatic);
}

/// The type of the values that a member of this type gives.
const TypeInfo& Pointee(const TypeInfo& type) {
    // Unwraps repeatedly, so an optional reference to an item comes down to the item type.
    const bool points =
        type.kind == TypeKind::Shared || type.kind == TypeKind::Reference || type.kind == TypeKind::Optional;
    return points ? Pointee(type.element()) : type;
}

// Tells `Read` whether an empty value is an acceptable answer for the wanted type. A number is not
// on the list, so an empty value for it is an error.
bool CanBeNone(const TypeInfo& type) {
    return &Pointee(type) != &type || type.kind == TypeKind::Any || type.kind == TypeKind::String || type.IsContainer();
}

Component* ComponentOfType(const SceneObject& object, const TypeInfo& type) {
    for (Component* component : object.Components()) {
        if (component->GetType().Is(type))
            return component;
    }
    return nullptr;
}

} // namespace

DESCRIBE_ENUM(PropertyRef::TargetMode, Manual, Parent, Static);

DESCRIBE(PropertyRef)
    .InNamespace("CodelessUI")
    .FromText<&ReadBinding>()
    .Field("targetMode", &PropertyRef::targetMode)
    .Field("targetPropertyName", &PropertyRef::targetPropertyName)
    .Field("targetTypeName", &PropertyRef::targetTypeName)
    .Field("parentReference", &PropertyRef::parentReference)
    .Field("manualTargetObject", &PropertyRef::manualTargetObject)
    .Field("targetNearestComponent", &PropertyRef::targetNearestComponent);

// When the last subscriber leaves, the reference stops listening to its own target and view as
// well.
void PropertyRef::ChangeEvent::Unsubscribe(const Object* owner) {
    _event.Unsubscribe(owner);
    if (!_event.HasSubscribers())
        _reference.SetSubscribedToEvents(false);
}

PropertyRef::PropertyRef() = default;
PropertyRef::~PropertyRef() = default;

PropertyRef::PropertyRef(Component* holder) : _holder(holder) {}

// Copies the settings alone. The holder, caches, adopted target and subscriptions belong to one
// instance, so the copy starts without them.
PropertyRef::PropertyRef(const PropertyRef& other) {
    *this = other;
}

PropertyRef& PropertyRef::operator=(const PropertyRef& other) {
    if (this == &other)
        return *this;
    targetMode = other.targetMode;
    targetPropertyName = other.targetPropertyName;
    targetTypeName = other.targetTypeName;
    parentReference = other.parentReference;
    manualTargetObject = other.manualTargetObject;
    targetNearestComponent = other.targetNearestComponent;
    return *this;
}

// Compares the names on each call, so fields that are changed directly take effect at the next
// use. Returns false while the type is unknown, or while a static binding has no member.
bool PropertyRef::EnsureCached() {
    const bool isStatic = targetMode == TargetMode::Static;
    if (_cachedTypeName != targetTypeName || _cachedPropertyName != targetPropertyName) {
        _cachedTypeName = targetTypeName;
        _cachedPropertyName = targetPropertyName;
        _cachedTargetType = TypeUtil::GetType(targetTypeName);
        _cachedProperty = nullptr;
    }
    if (!_cachedTargetType)
        return false;
    // The static flag is not among the cached names, so a member found for the other mode is
    // looked up again here.
    if (!targetPropertyName.empty() && (!_cachedProperty || _cachedProperty->IsStatic() != isStatic))
        _cachedProperty = TypeUtil::GetProperty(*_cachedTargetType, targetPropertyName, isStatic);
    return !isStatic || _cachedProperty;
}

const TypeInfo* PropertyRef::TargetType() {
    EnsureCached();
    return _cachedTargetType;
}

// Without a member the value is the target itself, so the target type is the answer.
const TypeInfo* PropertyRef::ValueType() {
    if (!EnsureCached())
        return nullptr;
    if (!_cachedProperty)
        return _cachedTargetType;

    // A member that may hold any object is judged by what it holds.
    const TypeInfo& declared = Pointee(_cachedProperty->type());
    // For a member declared as a plain `Object`, the value is read to learn its real type; if it
    // is empty, the declared type stands.
    const TypeInfo* held = &declared == &TypeOf<Object>() ? GetValue().Type() : nullptr;
    return held ? held : &declared;
}

Value PropertyRef::Read(const TypeInfo& wanted) {
    if (!EnsureCached())
        return {};
    const Value target = TargetObject();
    // A static member has no target by nature; in the other modes a missing target means there is
    // nothing to read yet.
    if (!target && targetMode != TargetMode::Static)
        return {};
    if (!_cachedProperty)
        return target;

    const Value value = _cachedProperty->Get(target);
    // With an `int` wanted, an empty member throws here; with a string wanted, the empty value is
    // returned.
    if (!value && !CanBeNone(wanted))
        throw NullReferenceException(Format("{0}.{1} has no value.", targetTypeName, targetPropertyName));
    // Compares with the unwrapped wanted type, because the value carries the type of the object
    // and not of the reference around it.
    if (value && !TypeUtil::IsAssignable(Pointee(wanted), value.Type())) {
        throw InvalidCastException(
            Format("{0}.{1} is a {2}, not a {3}.", targetTypeName, targetPropertyName, *value.Type(), Pointee(wanted)));
    }
    return value;
}

// Does nothing while the binding is unresolved or names no member: a bare target cannot be
// replaced this way.
void PropertyRef::Write(const Value& value) {
    if (!EnsureCached() || !_cachedProperty)
        return;
    const Value target = TargetObject();
    if (!target && targetMode != TargetMode::Static)
        return;

    _cachedProperty->Set(target, value);
    // Announced after the member is set, so views that redraw on the notice read the new value.
    if (auto* observable = dynamic_cast<IObservable*>(target.ToObject()))
        observable->RaisePropertyChanged(targetPropertyName);
}

Value PropertyRef::TargetObject() {
    if (!EnsureCached() || targetMode == TargetMode::Static)
        return {};
    return targetMode == TargetMode::Manual ? ManualTargetObject() : ParentValue();
}

// Reading can have an effect: when the current target does not fit the type, the authored one is
// adopted, which raises `ValueChanged`. An unknown type throws.
Value PropertyRef::ManualTargetObject() {
    const TypeInfo* type = TargetType();
    if (!type)
        throw NullReferenceException(Format("There is no type \"{0}\" to bind to.", targetTypeName));

    // An authored target fits the type by construction, so the nested call made while subscribing
    // again finds it in place and the recursion ends.
    if (!TypeUtil::IsAssignable(*type, _dynamicTargetObject.Type())) {
        if (const Value authored = AuthoredTarget())
            SetManualTargetObject(authored);
    }
    return _dynamicTargetObject;
}

// Tries the authored object itself, then a component on it, then the nearest component. Needs a
// resolved target type.
Value PropertyRef::AuthoredTarget() const {
    const TypeInfo& type = *_cachedTargetType;
    if (manualTargetObject && TypeUtil::IsAssignable(type, &manualTargetObject->GetType()))
        return Value::Of(manualTargetObject);
    // A scene object set by hand ends the search even if it has no such component; the nearest one
    // is not tried then.
    if (const auto* object = dynamic_cast<SceneObject*>(manualTargetObject.Get()))
        return Value::Of(ComponentOfType(*object, type));

    if (!targetNearestComponent || !_holder)
        return {};
    // Starts at the holder's own object, unlike the parent mode, which starts one level above.
    for (const SceneObject* object = &_holder->Owner(); object; object = object->Parent()) {
        if (const Component* component = ComponentOfType(*object, type))
            return Value::Of(component);
    }
    return {};
}

void PropertyRef::SetManualTargetObject(const Value& target) {
    // A target that has been destroyed reads as none, but the views still show it.
    const bool showsDestroyedTarget = _heardTarget.WasSet() && !_heardTarget;
    if (target == _dynamicTargetObject && !showsDestroyedTarget)
        return;

    // The old target is let go before the new one is stored, and listening resumes only if it was
    // on. The event comes last, so its handlers already see the new target.
    const bool subscribed = _subscribedToEvents;
    SetSubscribedToEvents(false);
    _dynamicTargetObject = target;
    SetSubscribedToEvents(subscribed);
    ValueChanged._event.Raise();
}

Value PropertyRef::ParentValue() {
    // A parent reference that was set but has since been destroyed gives no value; it does not
    // fall back to the holder.
    const SceneObject* start = parentReference.WasSet() || !_holder ? parentReference.Get() : &_holder->Owner();
    if (!start || !start->Parent())
        return {};

    // The view found earlier is reused while it exists and its value type still fits, which saves
    // a walk up the scene on each read.
    if (!_parentView || !Fits(*_parentView)) {
        GenericViewBase* found = FindParentView(*start);
        // Listening moves along when a read finds a different view. While `Listen` is running this
        // is left out, because `Listen` subscribes to the result itself.
        const bool listenAnew = _subscribedToEvents && !_subscribedChanging && _parentView != found;
        _parentView = found;
        if (listenAnew) {
            SetSubscribedToEvents(false);
            SetSubscribedToEvents(true);
        }
    }
    return _parentView ? _parentView->GetValue() : Value();
}

bool PropertyRef::Fits(GenericViewBase& view) const {
    return TypeUtil::IsAssignable(*_cachedTargetType, view.ValueType());
}

// Starts above the given object, so a view whose own reference uses the parent mode does not find
// itself. Inactive views are passed over.
GenericViewBase* PropertyRef::FindParentView(const SceneObject& start) const {
    for (GenericViewBase* view : start.Parent()->GetComponentsInParent<GenericViewBase>()) {
        if (view->Owner().IsActiveInHierarchy() && Fits(*view))
            return view;
    }
    return nullptr;
}

void PropertyRef::SetSubscribedToEvents(bool subscribed) {
    if (subscribed == _subscribedToEvents)
        return;
    // Set before `Listen`, so that a manual target adopted during it sees the reference as
    // subscribed and restores that state.
    _subscribedToEvents = subscribed;
    StopListening();
    if (subscribed)
        Listen();
}

// The previous flag is put back rather than cleared, so a nested run leaves it raised for the
// outer one.
void PropertyRef::Listen() {
    // Looking for the target finds the parent view, or adopts a manual target and so comes back here.
    const bool wasChanging = std::exchange(_subscribedChanging, true);
    const Value target = TargetObject();
    _subscribedChanging = wasChanging;
    // A nested run may already have subscribed; dropping that here keeps each notice from arriving
    // twice.
    StopListening();

    // What is heard is remembered apart from `_parentView`, which may change before the old
    // subscription is ended.
    _heardView = _parentView;
    if (_heardView)
        _heardView->ValueChanged.Subscribe(&_listener, [this] { ValueChanged._event.Raise(); });

    _heardTarget = dynamic_cast<IObservable*>(target.ToObject());
    if (_heardTarget) {
        _heardTarget->PropertyChanged.Subscribe(&_listener, [this](const PropertyChangedEventArgs& change) {
            // Passes on notices that name the bound member or name nothing; changes of the
            // target's other members cause no redraw.
            if (change.MatchesProperty(targetPropertyName))
                ValueChanged._event.Raise();
        });
    }
}

// Each field is emptied before its source is unsubscribed, so a repeated call does nothing. A
// source that has been destroyed reads as none and is skipped.
void PropertyRef::StopListening() {
    if (const Ref<GenericViewBase> view = std::exchange(_heardView, nullptr))
        view->ValueChanged.Unsubscribe(&_listener);
    if (const Ref<IObservable> target = std::exchange(_heardTarget, nullptr))
        target->PropertyChanged.Unsubscribe(&_listener);
}
