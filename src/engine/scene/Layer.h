#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A named group of objects for cameras and picking. A name makes its layer on first use; there are at most 32.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    /// Its bit in a mask of layers.
    std::uint32_t Mask() const { return 1u << _index; }
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};
