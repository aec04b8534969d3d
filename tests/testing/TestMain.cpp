#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the console copy only adds noise.
    Platform::Core::Debug::SetConsoleEnabled(std::getenv("ORVIK_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
