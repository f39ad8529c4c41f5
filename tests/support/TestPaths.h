#pragma once

#include <filesystem>

/// A path inside the checkout, such as "content" or "tests/core/nrbf/samples".
std::filesystem::path SourcePath(const std::filesystem::path& relative);
