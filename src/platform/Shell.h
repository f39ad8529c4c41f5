#pragma once

#include <string>

/// Hands things to the device's other apps.
class IShell {
public:
    virtual ~IShell() = default;

    /// Opens a web or mail address without waiting. A failure is logged as a warning.
    virtual void OpenUrl(const std::string& url) = 0;
};
