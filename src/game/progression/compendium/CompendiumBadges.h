#pragma once

#include "game/menus/widgets/BadgableButton.h"

class CompendiumMergeChainGroup;

/// Badged while any discovery waits to be claimed.
class CompendiumButtonScript : public BadgableButton {
public:
    bool IsBadged() const override;
};

/// Badges a tab whose group has a discovery to claim. It looks when it starts and after each claim.
class CompendiumTabBadgeController : public Component {
public:
    /// Shown while the group has a discovery to claim.
    Ref<SceneObject> badge;
    /// The name of the merge chain group that the tab shows.
    std::string categoryName;

protected:
    void OnStart() override;

private:
    void UpdateBadge();

    Ref<CompendiumMergeChainGroup> _group;
};
