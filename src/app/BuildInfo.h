#pragma once

/// What the build knows about itself.
namespace BuildInfo {

extern const char* const Version;
/// Forty hexadecimal digits; zeros outside a checkout.
extern const char* const Commit;
extern const char* const ContentFolder;

} // namespace BuildInfo
