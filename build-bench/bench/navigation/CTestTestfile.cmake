# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench/navigation
# Build directory: /work/wt-mmservice/build-bench/bench/navigation
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
