/*
 * Pins down the order in which the map and the set give their elements through overwriting,
 * removal, adding again and copying.
 */
#include "core/Exception.h"
#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<int, std::string> map{{9, "nine"}, {2, "two"}, {5, "five"}};
    // Writing to a present key keeps its place, while a key removed and added again goes to the
    // end: 9, 2, 5 becomes 9, 5, 2.
    map[9] = "NINE";
    EXPECT_FALSE(map.TryAdd(5, "other"));
    EXPECT_TRUE(map.Remove(2));
    map[2] = "again";

    OrderedMap<int, std::string> copy;
    copy = map;
    map.Clear();
    copy.At(5) += "!";

    EXPECT_THAT(copy.Keys(), ElementsAre(9, 5, 2));
    EXPECT_THAT(copy.Values(), ElementsAre("NINE", "five!", "again"));
    EXPECT_THROW(map.At(5), KeyNotFoundException);
}

TEST(OrderedSet, KeepsInsertionOrderAndMayRemoveByItsOwnElement) {
    OrderedSet<std::string> set{"c", "a", "b", "a"};
    // The argument may refer to the very element being erased, so `Remove` must not read it
    // afterwards.
    EXPECT_TRUE(set.Remove(*set.begin()));
    EXPECT_TRUE(set.Add("c"));
    EXPECT_FALSE(set.Add("b"));
    EXPECT_THAT(set.ToVector(), ElementsAre("a", "b", "c"));
}
