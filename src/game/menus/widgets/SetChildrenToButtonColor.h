#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Gives labels and icons the disabled colour of the button beside it.
class SetChildrenToButtonColor : public Component {
public:
    std::vector<Ref<Text>> textsToSet;
    std::vector<Ref<Image>> imagesToSet;

private:
    void OnUpdate() override;
};
