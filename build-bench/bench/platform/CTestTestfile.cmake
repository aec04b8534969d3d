# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench/platform
# Build directory: /work/wt-mmservice/build-bench/bench/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
