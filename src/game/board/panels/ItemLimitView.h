#pragma once

#include "engine/scene/Component.h"

class Image;
class ItemStorageCategoryLimit;
class Text;

/// Shows how full one of the pantry's limits is, as "12/40" and as a bar.
class ItemLimitView : public Component {
public:
    /// Shows what is stored out of the limit, as "12/40".
    Ref<Text> fillLabel;
    /// Filled by the share of the limit that is stored.
    Ref<Image> fillImage;
    /// The limit shown; empty shows nothing.
    ItemStorageCategoryLimit* shownLimit = nullptr;

private:
    void OnUpdate() override;
};
