# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/battle/character
# Build directory: /work/wt-mmservice/build-bench/src/battle/character
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
