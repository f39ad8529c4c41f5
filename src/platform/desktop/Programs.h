#pragma once

#include <string>
#include <vector>

/// Whether a program of that name is on the search path.
bool IsProgramInstalled(const std::string& name);

/// Starts a program without a shell and without waiting for it. The first argument is its name.
/// A failure is logged as a warning.
void LaunchProgram(std::vector<std::string> arguments);
