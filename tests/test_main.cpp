// Test entry: runs every test with a headless kit application alive.
#include <gtest/gtest.h>

#include "kit/kit_app.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return KitRunHeadless(argc, argv, [] { return RUN_ALL_TESTS(); });
}
