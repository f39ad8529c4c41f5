/*
 * Raises change notices and decides whether a notice concerns a given member, which is how a bound
 * view knows when to redraw.
 */
#include "game/foundation/binding/Observable.h"

#include "core/containers/Ranges.h"

#include <algorithm>

bool PropertyChangedEventArgs::MatchesProperty(std::string_view property) const {
    const auto isEmpty = [](const std::string& name) { return name.empty(); };
    // A notice without any real name stands for all members. An empty list counts too, since
    // `all_of` holds for it.
    if (PropertyName.empty() && (!PropertyNames || std::ranges::all_of(*PropertyNames, isEmpty)))
        return true;
    if (!PropertyName.empty() && PropertyName == property)
        return true;
    // A notice naming "Gold" and "Gems" matches "Gems" but not "Energy".
    return PropertyNames && Contains(*PropertyNames, property);
}

void IObservable::RaisePropertyChanged(std::string_view propertyName) {
    // Skips building the name string when nobody listens.
    if (PropertyChanged.HasSubscribers())
        PropertyChanged.Raise({std::string(propertyName), std::nullopt});
}

void IObservable::RaisePropertiesChanged(std::vector<std::string> propertyNames) {
    // The single name stays empty, so matching rests on the list alone.
    PropertyChanged.Raise({{}, std::move(propertyNames)});
}
