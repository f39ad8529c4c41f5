#pragma once

#include "engine/scene/Component.h"

class Image;

/// The arrow that the tutorial puts on a button. It points outwards from the middle of the screen.
class UIPointer : public Component {
public:
    Ref<Image> arrowImage;

private:
    void OnStart() override;
    void OnUpdate() override;
};
