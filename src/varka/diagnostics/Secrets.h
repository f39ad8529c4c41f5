#pragma once

#include <string>

namespace Varka {

/// `text` with the value of every token, login id and credential replaced, so that it may be logged.
/// The text need not be whole or well-formed JSON.
std::string MaskSecrets(std::string_view text);

} // namespace Varka
