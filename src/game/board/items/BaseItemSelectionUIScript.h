#pragma once

#include "core/maths/Color.h"
#include "engine/scene/Component.h"

class Sprite;
class SpriteRenderer;
class WorldText;

/// What shows under a selected or dragged item: its footprint in green or red, four arrows and labels.
class BaseItemSelectionUIScript : public Component {
public:
    /// Keeps the grid's height.
    void SetGridToPosition(Vector3 newPosition);
    /// `Color::Green` or `Color::Red`; any other changes nothing.
    void SetGridColor(Color color);
    void SetRangeVisibility(bool isTrue);
    void ShowGrid(bool isTrue);
    void ShowInfoLabel(bool isTrue, const std::string& text);

    /// One of the four arrows round the footprint; it keeps its size whatever the item's size.
    Ref<SceneObject> ArrowRight;
    /// Another of the four arrows.
    Ref<SceneObject> ArrowLeft;
    /// Another of the four arrows.
    Ref<SceneObject> ArrowTop;
    /// Another of the four arrows.
    Ref<SceneObject> ArrowBottom;
    /// Holds the labels; like the arrows, it keeps its size whatever the item's size.
    Ref<SceneObject> ItemInfoContainer;
    /// Shows the name of the item's template.
    Ref<WorldText> NameLabel;
    /// Shadow under `NameLabel`, given the same text.
    Ref<WorldText> NameLabelShadow;
    /// A line of information, such as a worker's rest time; empty and hidden until something sets it.
    Ref<WorldText> InfoLabel;
    /// Shadow under `InfoLabel`, given the same text.
    Ref<WorldText> InfoLabelShadow;
    /// Drawn over the item's footprint, sized to it, in green where it may go and red where it may not.
    Ref<SpriteRenderer> Grid;
    /// Picture of the grid where the item may be put down.
    Sprite* GridGreen = nullptr;
    /// Picture of the grid where it may not.
    Sprite* GridRed = nullptr;
    /// Shows how far the item reaches, where it has a reach; hidden when the item is let go.
    Ref<SceneObject> rangeIndicator;

protected:
    void OnCreated() override;
};
