#pragma once

/// The names of the currencies in analytics records.
namespace Common {

inline constexpr const char* goldCurrency = "gold";
inline constexpr const char* gemCurrency = "gems";
inline constexpr const char* dustCurrency = "dust";
inline constexpr const char* energyCurrency = "energy";
inline constexpr const char* expCurrency = "exp";

} // namespace Common
