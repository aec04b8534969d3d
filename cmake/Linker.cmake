# The fastest linker there is for every target: mold, else lld, else the toolchain's default.
# Relinking every test binary after a change low in the tree is most of an incremental build.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" ORVIK_HAS_LD_${linker})
  if(ORVIK_HAS_LD_${linker})
    add_link_options("-fuse-ld=${linker}")
    message(STATUS "Linker: ${linker}")
    break()
  endif()
endforeach()
