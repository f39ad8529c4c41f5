#pragma once

#include "core/object/GameStatic.h"
#include "engine/scene/Component.h"

/// The cheat menu of non-production builds. Its switches are off at every start.
class DebugMenuScript : public Component {
public:
    /// Empty in production builds.
    static inline GameStatic<Ref<DebugMenuScript>> Instance;

    /// Appliances and consumables finish at once.
    bool IsFastMode() const { return _isFastMode; }
    bool GuaranteeRareCustomerReward() const { return _guaranteeRareCustomerReward; }
    /// Videos are rewarded at once, unseen.
    bool IsAdSkipMode() const { return _isAdSkipMode; }

private:
    bool _isFastMode = false;
    bool _guaranteeRareCustomerReward = false;
    bool _isAdSkipMode = false;
};
