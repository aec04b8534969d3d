include_guard(GLOBAL)
# One static library per folder: every .cpp directly in the folder belongs to it, but those that
# EXCLUDE names; SOURCES names them instead (a folder whose files make two libraries of an order).
# orvik_library(<target> [LINKS <targets...>] [SOURCES <files...>] [EXCLUDE <files...>])
function(orvik_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;SOURCES;EXCLUDE" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    if(ORVIK_LIB_PCH)
      target_precompile_headers(${name} REUSE_FROM orvik_lib_pch)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# A target's direct links, both the ones it builds with and the ones it hands on (the link checks
# walk these).
function(orvik_direct_links target out)
  set(links "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  list(REMOVE_DUPLICATES links)
  set(${out} "${links}" PARENT_SCOPE)
endfunction()

# One GoogleTest binary per test folder, every .cpp in it.
# orvik_test(<target> [LINKS <targets...>] [LEAK_SUPPRESSIONS <file>])
function(orvik_test name)
  cmake_parse_arguments(ARG "" "LEAK_SUPPRESSIONS" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} orvik_testing GTest::gtest)
  target_compile_definitions(${name} PRIVATE ORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Many small test files repeat the same GoogleTest and JSON instantiations: compiled in batches
  # they are instantiated once a batch.
  if(ORVIK_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${ORVIK_UNITY_BATCH})
  endif()
  if(ORVIK_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM orvik_test_pch)
  endif()
  # Run by hand, a test binary finds the assets beside itself, as the client does.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink "${PROJECT_SOURCE_DIR}/assets" "$<TARGET_FILE_DIR:${name}>/assets")
  set(extra_properties)
  if(ARG_LEAK_SUPPRESSIONS)
    # Leaks of system libraries the tests cannot free (display and font libraries).
    set(extra_properties ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${ARG_LEAK_SUPPRESSIONS}:print_suppressions=0")
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "ORVIK_ASSETS=${PROJECT_SOURCE_DIR}/assets" ${extra_properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(orvik_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One Google Benchmark program per bench folder, every .cpp in it; `make bench` runs every bench_* program.
# In the test build each also runs once as a smoke test: a few iterations (ORVIK_BENCH_SMOKE), failing
# on a crash, an exception or an error line (the benchmark's, or one the game logs unless
# ALLOW_LOGGED_ERRORS), never on a time.
# SMOKE_PARTS splits the smoke run into one test per benchmark-name pattern (<target>.smoke.<part>,
# each running the benchmarks whose names match BM_<part>), so that long ones run side by side.
# orvik_bench(<target> [LINKS <targets...>] [ALLOW_LOGGED_ERRORS] [LEAK_SUPPRESSIONS <file>]
#             [SKIP_REGULAR_EXPRESSION <regex>] [SMOKE_PARTS <parts...>] [SMOKE_TIMEOUT <seconds>])
function(orvik_bench name)
  cmake_parse_arguments(ARG "ALLOW_LOGGED_ERRORS" "LEAK_SUPPRESSIONS;SKIP_REGULAR_EXPRESSION;SMOKE_TIMEOUT" "LINKS;SMOKE_PARTS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE ORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A benchmark finds the assets beside itself, as the client does.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink "${PROJECT_SOURCE_DIR}/assets" "$<TARGET_FILE_DIR:${name}>/assets")
  if(ORVIK_TESTS)
    set(smoke_tests)
    if(ARG_SMOKE_PARTS)
      foreach(part IN LISTS ARG_SMOKE_PARTS)
        add_test(NAME ${name}.smoke.${part} COMMAND ${name} --benchmark_min_time=0.01 "--benchmark_filter=^BM_${part}")
        list(APPEND smoke_tests ${name}.smoke.${part})
      endforeach()
    else()
      add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.01)
      set(smoke_tests ${name}.smoke)
    endif()
    set(smoke_timeout 120)
    if(ARG_SMOKE_TIMEOUT)
      set(smoke_timeout ${ARG_SMOKE_TIMEOUT})
    endif()
    # Run from its build folder with no assets folder named, so the smoke test also shows the lookup.
    set(environment "ORVIK_ASSETS=unset:")
    if(ARG_LEAK_SUPPRESSIONS)
      list(APPEND environment "LSAN_OPTIONS=set:suppressions=${ARG_LEAK_SUPPRESSIONS}:print_suppressions=0")
    endif()
    set(errors "ERROR OCCURRED")
    if(NOT ARG_ALLOW_LOGGED_ERRORS)
      list(APPEND errors "\\[Error\\]" "\\[Exception\\]" "\\[Assert\\]")
    endif()
    set_tests_properties(${smoke_tests} PROPERTIES
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      ENVIRONMENT "ORVIK_BENCH_SMOKE=1"
      ENVIRONMENT_MODIFICATION "${environment}"
      FAIL_REGULAR_EXPRESSION "${errors}"
      LABELS bench
      TIMEOUT ${smoke_timeout})
    if(ARG_SKIP_REGULAR_EXPRESSION)
      set_tests_properties(${smoke_tests} PROPERTIES SKIP_REGULAR_EXPRESSION "${ARG_SKIP_REGULAR_EXPRESSION}")
    endif()
  endif()
endfunction()
