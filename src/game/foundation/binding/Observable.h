#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <optional>

/// Which members of an object changed. With no name at all, any of them may have.
struct PropertyChangedEventArgs {
    bool MatchesProperty(std::string_view property) const;

    std::string PropertyName;
    std::optional<std::vector<std::string>> PropertyNames;
};

/// Announces changes of its members, by their described names, to the views that show them.
class IObservable {
public:
    virtual ~IObservable() = default;

    /// Without a name: everything may have changed.
    void RaisePropertyChanged(std::string_view propertyName = {});
    void RaisePropertiesChanged(std::vector<std::string> propertyNames);

    Event<const PropertyChangedEventArgs&> PropertyChanged;
};

class ObservableObjectBase : public Object, public IObservable {};

class ObservableComponent : public Component, public IObservable {};

class ObservableAsset : public Asset, public IObservable {};
