// Entry point of the test programs that need no window system.
#include <gtest/gtest.h>

#include "support/test_user_folders.h"

int main(int argc, char** argv)
{
    UseTestUserFolders();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
