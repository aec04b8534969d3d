#pragma once

// The sanitizer options of every test binary: freed memory is filled, so a flow that resumes into a
// destroyed object reads garbage and fails loudly even after the allocator has reused the block.
// $ASAN_OPTIONS still overrides.
#define ORVIK_TEST_ASAN_OPTIONS "max_free_fill_size=4096:free_fill_byte=190" ORVIK_SANITIZER_SYMBOLIZER

// A test binary that needs other options defines this, returning a literal that starts with
// ORVIK_TEST_ASAN_OPTIONS. It is called while the sanitizer starts, so it may do nothing else.
extern "C" const char* OrvikTestAsanOptions();
