/*
 * Tests three sorting helpers. SortWithIndex must be stable and carry an index array along with
 * the keys. BubbleSortKeys moves companion arrays chosen by its last count. SortReals sorts a
 * single array.
 */
#include "support/sorting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Sorting, StableWithCompanions)
{
    std::vector<float> keys = {3, 1, 2, 1, 3};
    std::vector<std::int32_t> order = {1, 2, 3, 4, 5};
    SortWithIndex(keys.data(), order.data(), 5);
    EXPECT_EQ(keys, (std::vector<float>{1, 1, 2, 3, 3}));
    // The two keys equal to 1 came from positions 2 and 4, and stability keeps them in that order.
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 4, 3, 1, 5})) << "equal keys keep their order";

    std::vector<float> key = {2, 1};
    std::vector<float> c1 = {20, 10};
    std::vector<std::int32_t> c2 = {200, 100};
    std::vector<std::int32_t> c3 = {2000, 1000};
    // With the count at 3, the test expects c1 and c2 to follow the key while c3 stays as it was.
    BubbleSortKeys(key.data(), c1.data(), c2.data(), c3.data(), nullptr, 2, 3);
    EXPECT_EQ(c1, (std::vector<float>{10, 20}));
    EXPECT_EQ(c2, (std::vector<std::int32_t>{100, 200}));
    EXPECT_EQ(c3, (std::vector<std::int32_t>{2000, 1000})) << "narrays 3 moves c1 and c2 only";

    std::vector<float> untouched = {2, 1};
    // With a count of 0 and no companions, the key array itself is left unsorted.
    BubbleSortKeys(untouched.data(), nullptr, nullptr, nullptr, nullptr, 2, 0);
    EXPECT_EQ(untouched, (std::vector<float>{2, 1}));
    SortReals(untouched.data(), 2);
    EXPECT_EQ(untouched, (std::vector<float>{1, 2}));
}
