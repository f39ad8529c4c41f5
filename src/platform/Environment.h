#pragma once

#include <optional>
#include <string>

/// The process's environment variables.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    virtual std::optional<std::string> Get(const std::string& name) const = 0;
};
