#pragma once

/// A set of kinds of ground: those of a cell, or those that an item may stand on.
enum class GroundType {
    /// No ground at all; an item with it can stand nowhere.
    None = 0,
    /// Plain land, where most items stand.
    Default = 1,
    /// The road, where food trucks line up.
    Road = 2,
    /// The restaurant's floor.
    Restaurant = 4,
    /// A decoration slot for furniture.
    DecoFurniture = 8,
    /// A decoration slot for a floor.
    DecoFloor = 16,
    /// A decoration slot for a fence.
    DecoFence = 32,
    /// A decoration slot for something that hangs.
    DecoHanging = 64,
    /// A decoration slot for a table.
    DecoTable = 128,
    /// A decoration slot for a sign.
    DecoSign = 256,
    /// A decoration slot for an archway.
    DecoArchway = 512,
    /// Plain land or the road.
    DefaultOrRoad = Default | Road,
    /// Plain land or the restaurant's floor.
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
