#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Gives labels and icons the disabled colour of the button beside it.
class SetChildrenToButtonColor : public Component {
public:
    /// Labels that take the button's disabled colour while it cannot be pressed, and white otherwise.
    std::vector<Ref<Text>> textsToSet;
    /// Images that take the button's disabled colour while it cannot be pressed, and white otherwise.
    std::vector<Ref<Image>> imagesToSet;

private:
    void OnUpdate() override;
};
