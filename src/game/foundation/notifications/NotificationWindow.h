#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// The banner of an in-game notification. It goes away by itself.
class NotificationWindow : public Component {
public:
    /// Removes the banner at once.
    void Dismiss();

    /// The seconds that it has left.
    float lifetime = 5;
    Ref<Text> notificationText;
    Ref<Button> clickButton;

protected:
    void OnUpdate() override;
};
