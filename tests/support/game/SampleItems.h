#pragma once

/// The ids of the sample game's items that tests place, cook, serve or count, as `content/ItemPrefabs` gives them.
/// Items that only a test's own content defines keep their ids beside that test.
namespace SampleItems {

inline constexpr int Wheat = 101;
inline constexpr int Sheaf = 102;
inline constexpr int Flour = 103;
inline constexpr int Dough = 104;
inline constexpr int Loaf = 105;
inline constexpr int Egg = 111;
inline constexpr int Penny = 121;
inline constexpr int Strawberry = 311;
inline constexpr int Oven = 320;
inline constexpr int SnackTruck = 322;
inline constexpr int Jam = 331;
inline constexpr int SunnyEggs = 332;
inline constexpr int Fern = 501;
inline constexpr int Bruno = 502;
inline constexpr int Mabel = 503;
inline constexpr int Ollie = 510;
/// Pip, the cook who works beside what the player taps.
inline constexpr int Cook = 520;
inline constexpr int OrderBoard = 530;
inline constexpr int TreasureChest = 661;
inline constexpr int Shell = 670;

} // namespace SampleItems
