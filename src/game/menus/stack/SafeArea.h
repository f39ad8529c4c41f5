#pragma once

#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"

/// Keeps a full-screen rectangle clear of notches and rounded corners.
class SafeArea : public Component {
private:
    void OnCreated() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit();

    Rect _appliedAnchors;
};
