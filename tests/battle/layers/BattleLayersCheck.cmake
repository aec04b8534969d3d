# Configures tiny trees of battle libraries against the order check and expects each to pass or to
# stop with the name of the library at fault.
#   cmake -DMODULE=<BattleLayers.cmake> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<program> -P BattleLayersCheck.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var MODULE WORK GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(failures "")
# check_case(<name> <PASS, or a regular expression the error must match> <CMake body>)
function(check_case name expect body)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\ninclude(\"${MODULE}\")\n${body}\norvik_battle_check_layers_deferred()\n")
  set(args -S "${dir}" -B "${dir}/build" -G "${GENERATOR}")
  if(MAKE_PROGRAM)
    list(APPEND args "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "PASS")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${name}: expected to configure, failed:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND failures "${name}: expected to stop with '${expect}', configured")
  elseif(NOT err MATCHES "${expect}")
    list(APPEND failures "${name}: stopped, but not with '${expect}':\n${err}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(three "add_library(orvik_battle_low INTERFACE)\nadd_library(orvik_battle_mid INTERFACE)\nadd_library(orvik_battle_top INTERFACE)\nadd_library(outside INTERFACE)\norvik_battle_order(orvik_battle_low orvik_battle_mid orvik_battle_top)\n")

check_case(downward PASS "${three}
target_link_libraries(orvik_battle_top INTERFACE orvik_battle_mid orvik_battle_low outside)
target_link_libraries(orvik_battle_mid INTERFACE orvik_battle_low)
target_link_libraries(outside INTERFACE orvik_battle_top)")
check_case(back_link "orvik_battle_low links orvik_battle_top, which is above it" "${three}
target_link_libraries(orvik_battle_low INTERFACE orvik_battle_top)")
check_case(self_link "orvik_battle_mid links orvik_battle_mid" "${three}
target_link_libraries(orvik_battle_mid INTERFACE orvik_battle_mid)")
check_case(listed_back_link PASS "${three}
target_link_libraries(orvik_battle_low INTERFACE orvik_battle_mid)
orvik_battle_back_link(orvik_battle_low orvik_battle_mid)")
check_case(listed_one_not_another "orvik_battle_low links orvik_battle_top" "${three}
target_link_libraries(orvik_battle_low INTERFACE orvik_battle_mid orvik_battle_top)
orvik_battle_back_link(orvik_battle_low orvik_battle_mid)")
check_case(listed_but_gone "orvik_battle_mid -> orvik_battle_top is listed but gone" "${three}
orvik_battle_back_link(orvik_battle_mid orvik_battle_top)")
check_case(unplaced "orvik_battle_new is a battle library the battle's order does not place" "${three}
add_library(orvik_battle_new INTERFACE)")
check_case(placed_twice "orvik_battle_low is placed twice" "${three}
orvik_battle_order(orvik_battle_low)")
check_case(in_a_subfolder "orvik_battle_low links orvik_battle_mid" "${three}
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/sub/CMakeLists.txt\" \"target_link_libraries(orvik_battle_low INTERFACE orvik_battle_mid)\")
add_subdirectory(sub)")

# The contracts' include check reads headers of the tiny tree.
set(headers "file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/src/battle/a/Role.h\" \"#pragma once\\n#include <cstdint>\\n\")
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/src/battle/a/IReceiver.h\" \"#pragma once\\n#include \\\"src/battle/a/Role.h\\\"\\n#include \\\"src/other/Plain.h\\\"\\n\")
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/src/battle/b/Character.h\" \"#pragma once\\n#include \\\"src/battle/a/IReceiver.h\\\"\\n\")
file(WRITE \"\${CMAKE_CURRENT_SOURCE_DIR}/src/battle/a/IBody.h\" \"#pragma once\\n  #  include \\\"src/battle/b/Character.h\\\"\\n\")
")
check_case(contracts_closed PASS "${headers}
orvik_battle_check_contracts(src/battle/a/Role.h src/battle/a/IReceiver.h)")
check_case(contract_includes_implementation "the contract src/battle/a/IBody.h includes src/battle/b/Character.h, which is not one" "${headers}
orvik_battle_check_contracts(src/battle/a/Role.h src/battle/a/IReceiver.h src/battle/a/IBody.h)")
check_case(contract_missing "src/battle/a/Gone.h is a contract that does not exist" "${headers}
orvik_battle_check_contracts(src/battle/a/Role.h src/battle/a/Gone.h)")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
