/*
 * Runs the GoogleTest tests with console logging off unless ORVIK_TEST_LOG is set, and under
 * AddressSanitizer supplies the sanitizer runtimes' default options.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "tests/testing/AsanOptions.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_ASAN 1
#endif
#endif

#ifdef ORVIK_ASAN
// Weak, so a test binary may leave it undefined; its address is then null and the macro's options
// apply.
extern "C" __attribute__((weak)) const char* OrvikTestAsanOptions();

extern "C" const char* __asan_default_options() {
    return OrvikTestAsanOptions ? OrvikTestAsanOptions() : ORVIK_TEST_ASAN_OPTIONS;
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1" ORVIK_SANITIZER_SYMBOLIZER; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the console copy only adds noise.
    Platform::Core::Debug::SetConsoleEnabled(std::getenv("ORVIK_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
