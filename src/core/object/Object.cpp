/*
 * Gives objects a type, a text and weak references. An object and the references to it share a
 * counted Lifeline, made when first needed; destruction clears its target, and the last holder
 * deletes it. RunGuarded uses such a reference to name an object in the log.
 */
#include "core/object/Object.h"

#include "core/Exception.h"
#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "core/object/Ref.h"
#include "core/reflection/Describe.h"

#include <cxxabi.h>

DESCRIBE(Object);

namespace {

void Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0)
        delete lifeline;
}

} // namespace

Object::~Object() {
    if (_lifeline)
        _lifeline->target = nullptr;
    Release(_lifeline);
}

const TypeInfo& Object::GetType() const {
    return TypeInfo::Of(typeid(*this));
}

std::string Object::ToString() const {
    return GetType().FullName();
}

void Object::MarkDestroyed() {
    Lifeline* lifeline = GetLifeline();
    lifeline->target = nullptr;
    // Recorded now because typeid inside ~Object would only give Object itself.
    lifeline->lastType = &GetType();
}

void Object::Revive() {
    // The dead lifeline is dropped, not repaired: old references stay destroyed, and new ones get
    // a fresh lifeline.
    if (IsDestroyed())
        Release(std::exchange(_lifeline, nullptr));
}

Lifeline* Object::GetLifeline() const {
    if (!_lifeline)
        _lifeline = new Lifeline{const_cast<Object*>(this), nullptr, OwnHold};
    return _lifeline;
}

RefBase::RefBase(const Object* target) : _lifeline(target ? target->GetLifeline() : nullptr) {
    if (_lifeline)
        ++_lifeline->holders;
}

RefBase::RefBase(const RefBase& other) : _lifeline(other._lifeline) {
    if (_lifeline)
        ++_lifeline->holders;
}

RefBase& RefBase::operator=(RefBase other) noexcept {
    // The parameter is already a copy, so its destructor releases the old lifeline, and
    // self-assignment is harmless.
    std::swap(_lifeline, other._lifeline);
    return *this;
}

RefBase::~RefBase() {
    Release(_lifeline);
}

const TypeInfo* RefBase::TargetType() const {
    if (!_lifeline)
        return nullptr;
    return _lifeline->target ? &_lifeline->target->GetType() : _lifeline->lastType;
}

bool RefBase::PointsAt(const Object* object) const {
    // Comparing lifelines lets a reference still match its object after MarkDestroyed. Null
    // matches an empty reference as well as a destroyed target.
    return object ? _lifeline && _lifeline == object->_lifeline : !Target();
}

void RefBase::ThrowNone(const std::type_info& pointerType) const {
    // Requires the typeid of a pointer type, whose type information in this ABI leads to the type
    // pointed at.
    const std::type_info& target = *static_cast<const abi::__pbase_type_info&>(pointerType).__pointee;
    throw NullReferenceException(Format(WasSet() ? "The {0} has been destroyed." : "The reference to a {0} is empty.",
                                        TypeInfo::NameOf(target)));
}

void RunGuarded(FunctionRef<void()> callback, const Object* culprit) {
    // Taken before the call, because the callback may delete the culprit; the log then leaves it
    // out.
    const RefBase source(culprit);
    try {
        callback();
    } catch (...) {
        const std::string problem = DescribeException(std::current_exception());
        Log::Write(LogKind::Exception, source ? Format("{0} [in {1}]", problem, *source.Target()) : problem);
    }
}
