#pragma once

#include "core/tasks/Task.h"

class UserIDService;

/// The identity items of the test menu.
namespace UserIDServiceExtensions {

/// "Delete User Identifiers & Quit"
void TarniaDeleteLocalIdentifiers(UserIDService& service);
/// "Invalidate Session Token"
Task<> Logout(UserIDService& service);

} // namespace UserIDServiceExtensions
