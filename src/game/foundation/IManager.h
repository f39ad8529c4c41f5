#pragma once

/// A component of the persistent scene that start-up finds and brings up once.
class IManager {
public:
    virtual ~IManager() = default;

    /// Runs before the manager's saved state is loaded. The managers before it in the start-up order are ready.
    virtual void Initialize() = 0;
};
