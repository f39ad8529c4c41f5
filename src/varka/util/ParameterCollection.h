#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Varka {

/// A name in a query or a form. It may lack a value.
using Parameter = std::pair<std::string, std::optional<std::string>>;

/// The query or form parameters of a request, each a text or a list of texts.
class ParameterCollection {
public:
    void Set(const std::string& name, std::optional<std::string> value) { _values[name].assign(1, std::move(value)); }
    void SetList(const std::string& name, const std::vector<std::string>& values) {
        _values[name].assign(values.begin(), values.end());
    }
    void Remove(const std::string& name) { _values.erase(name); }
    bool Contains(const std::string& name) const { return _values.contains(name); }
    bool IsEmpty() const { return _values.empty(); }

    /// By name, with one pair for each item of a list.
    std::vector<Parameter> GetSortedParametersList() const {
        std::vector<Parameter> parameters;
        for (const auto& [name, values] : _values) {
            for (const auto& value : values)
                parameters.emplace_back(name, value);
        }
        return parameters;
    }

private:
    std::map<std::string, std::vector<std::optional<std::string>>> _values;
};

} // namespace Varka
