#pragma once

#include "game/foundation/binding/GenericView.h"

class ScrollView;
class TimedEventManager;

/// Gives the event window's views the manager, and opens the tier list near the first prize that waits.
class TimedEventView : public GenericView<TimedEventManager> {
public:
    /// Scrolls the tiers; it opens at the first prize that waits.
    Ref<ScrollView> scrollRect;
    /// Its children are the tiers, in order.
    Ref<SceneObject> tierParent;

protected:
    void OnStart() override;

private:
    Routine ScrollToOpenPrize();
};
