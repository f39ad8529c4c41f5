#pragma once

#include "core/time/DateTimeOffset.h"
#include "game/foundation/persistence/PersistedObject.h"

struct SessionManagerState {
    /// The new-user analytics records were sent for this install.
    bool hasLoggedUser = false;
    int sessionNum = 0;
    /// Real time.
    DateTimeOffset sessionStartTime;
    /// Game time.
    DateTime firstSessionStartTime;
};

/// Counts the sessions of this install. One begins at each start and at each return from the background.
class SessionManager : public PersistedManager<SessionManagerState> {
public:
    /// How many sessions the player has begun, this one included; each start and each return from the background
    /// counts.
    int SessionNumber() const { return InternalState().sessionNum; }
    DateTimeOffset SessionStartTime() const { return InternalState().sessionStartTime; }
    DateTime FirstSessionStartTime() const { return InternalState().firstSessionStartTime; }
    /// Whether this player has been reported to analytics as a new player yet.
    bool HasLoggedUser() const { return InternalState().hasLoggedUser; }
    void SetHasLoggedUser(bool logged);

    void StartSession();
    void LoadDefaultState() override;
};
