#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The designer's reference: every class and enumeration that content can name, with its base, its fields (type,
/// default and what each is for) and what a binding can reach on it. One page for each folder of the sources, and an
/// index by kind. The texts are the `///` comments of the headers; the defaults are read from fresh instances.
namespace Reference {

/// The pages by their paths, "README.md" the index.
std::map<std::string, std::string> Pages();

/// Writes the pages under `folder`, and removes the pages there that are no longer made.
void Write(const std::filesystem::path& folder);

} // namespace Reference
