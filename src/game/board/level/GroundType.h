#pragma once

/// A set of kinds of ground: those of a cell, or those that an item may stand on.
enum class GroundType {
    None = 0,
    Default = 1,
    Road = 2,
    Restaurant = 4,
    DecoFurniture = 8,
    DecoFloor = 16,
    DecoFence = 32,
    DecoHanging = 64,
    DecoTable = 128,
    DecoSign = 256,
    DecoArchway = 512,
    DefaultOrRoad = Default | Road,
    DefaultOrRestaurant = Default | Restaurant,
};

constexpr GroundType operator|(GroundType a, GroundType b) {
    return static_cast<GroundType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GroundType operator&(GroundType a, GroundType b) {
    return static_cast<GroundType>(static_cast<int>(a) & static_cast<int>(b));
}

namespace GroundTypeUtils {

constexpr bool Contains(GroundType value, GroundType test) {
    return (value & test) == test;
}
constexpr bool Intersects(GroundType value, GroundType test) {
    return (value & test) != GroundType::None;
}

} // namespace GroundTypeUtils
