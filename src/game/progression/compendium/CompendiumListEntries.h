#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class CompendiumMergeChain;
class Image;
class Text;

/// A chain as one line of a plain list.
class CategoryCompendiumScript : public Component {
public:
    void Initialize(const CompendiumMergeChain& chain);
    void OnClick() {}

    Ref<Text> Name;
    Ref<SceneObject> Badge;
};

/// An item as one line of a plain list.
class ItemCompendiumScript : public Component {
public:
    void Initialize(BaseItemScript& item);
    /// Claims the discovery, or once that is done raises `ItemClicked`.
    void OnClick();

    Event<BaseItemScript&> ItemClicked;

    Ref<Text> Name;
    Ref<::Image> Image;
    Ref<SceneObject> Badge;

private:
    Ref<BaseItemScript> _baseItem;
};
