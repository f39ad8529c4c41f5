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
    /// Does nothing; the line is only for show.
    void OnClick() {}

    /// Shows the chain's name, or "???" before any of it is discovered.
    Ref<Text> Name;
    /// Shown while a discovery of the chain waits to be claimed.
    Ref<SceneObject> Badge;
};

/// An item as one line of a plain list.
class ItemCompendiumScript : public Component {
public:
    void Initialize(BaseItemScript& item);
    /// Claims the discovery, or once that is done raises `ItemClicked`.
    void OnClick();

    Event<BaseItemScript&> ItemClicked;

    /// Shows the item's display name, or "???" until it is discovered and claimed.
    Ref<Text> Name;
    /// Shows the item's icon, or its locked icon until it is discovered and claimed.
    Ref<::Image> Image;
    /// Shown while the item's discovery waits to be claimed.
    Ref<SceneObject> Badge;

private:
    Ref<BaseItemScript> _baseItem;
};
