#pragma once

#include "engine/scene/Component.h"

class Text;

/// The screen that an outside service lays over the game. It closes on either of its two answers.
class StandInSheet : public Component {
public:
    /// From the content folder "StandIns".
    static StandInSheet& Open(const std::string& name, Action accepted, Action cancelled);

    /// Closes the screen and gives the service's yes.
    void Accept();
    /// Closes the screen and gives the service's no.
    void Cancel();
    /// Counts the seconds down in its message, and then accepts.
    void AcceptAfter(int seconds);

    Ref<Text> message;

private:
    Routine CountDown(int seconds);
    void Close(const Action& answer);

    Action _accepted;
    Action _cancelled;
};
