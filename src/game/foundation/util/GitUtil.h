#pragma once

#include <string>
#include <string_view>

namespace GitUtil {

inline constexpr std::string_view GitFileName = "git.txt";

/// The source revision of this build; empty, with an error in the log, if it is unknown.
std::string GitHash();

} // namespace GitUtil
