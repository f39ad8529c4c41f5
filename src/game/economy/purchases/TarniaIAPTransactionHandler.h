#pragma once

#include "core/containers/OrderedMap.h"
#include "game/economy/purchases/TarniaIAPListener.h"
#include "game/foundation/persistence/PersistedObject.h"

#include <algorithm>

struct TarniaIAPTransactionHandlerState {
    OrderedMap<std::string, int> timesPurchasedEachSKU;
};

/// Grants what was bought, and tells the open purchase windows.
class TarniaIAPTransactionHandler : public PersistedManager<TarniaIAPTransactionHandlerState> {
public:
    void AddListener(TarniaIAPListener& listener) { _activeListeners.emplace_back(listener); }
    /// One that was added twice stays once.
    void RemoveListener(TarniaIAPListener& listener) {
        const auto found = std::find(_activeListeners.begin(), _activeListeners.end(), &listener);
        if (found != _activeListeners.end())
            _activeListeners.erase(found);
    }

private:
    std::vector<Ref<TarniaIAPListener>> _activeListeners;
};
