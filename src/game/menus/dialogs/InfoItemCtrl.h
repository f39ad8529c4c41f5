#pragma once

#include "engine/scene/Component.h"

class Text;

/// A row with a name and a value.
class InfoItemCtrl : public Component {
public:
    void SetData(const std::string& property, const std::string& value);

    Ref<Text> Property;
    Ref<Text> Value;
};
