#pragma once

#include "engine/scene/Component.h"

class Image;
class ItemStorageCategoryLimit;
class Text;

/// Shows how full one of the pantry's limits is, as "12/40" and as a bar.
class ItemLimitView : public Component {
public:
    Ref<Text> fillLabel;
    Ref<Image> fillImage;
    ItemStorageCategoryLimit* shownLimit = nullptr;

private:
    void OnUpdate() override;
};
