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

    Ref<SceneObject> ArrowRight;
    Ref<SceneObject> ArrowLeft;
    Ref<SceneObject> ArrowTop;
    Ref<SceneObject> ArrowBottom;
    Ref<SceneObject> ItemInfoContainer;
    Ref<WorldText> NameLabel;
    Ref<WorldText> NameLabelShadow;
    Ref<WorldText> InfoLabel;
    Ref<WorldText> InfoLabelShadow;
    Ref<SpriteRenderer> Grid;
    Sprite* GridGreen = nullptr;
    Sprite* GridRed = nullptr;
    Ref<SceneObject> rangeIndicator;

protected:
    void OnCreated() override;
};
