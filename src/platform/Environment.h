#pragma once

#include <optional>
#include <string>

/// The process's environment variables.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    virtual std::optional<std::string> Get(const std::string& name) const = 0;
    /// The home folder that the system records for the account running the process, whatever "HOME" says.
    /// Empty when the account has none.
    virtual std::string AccountHomeFolder() const = 0;
};
