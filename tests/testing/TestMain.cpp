#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Debug.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_ASAN 1
#endif
#endif

#ifdef ORVIK_ASAN
// Freed memory is filled, so a flow that resumes into a destroyed object reads garbage and fails
// loudly even after the allocator has reused the block. $ASAN_OPTIONS still overrides.
extern "C" const char* __asan_default_options() { return "max_free_fill_size=4096:free_fill_byte=190"; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the console copy only adds noise.
    Platform::Core::Debug::SetConsoleEnabled(std::getenv("ORVIK_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
