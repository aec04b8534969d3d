# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/characters/bodies
# Build directory: /work/wt-mmservice/build-bench/src/characters/bodies
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
