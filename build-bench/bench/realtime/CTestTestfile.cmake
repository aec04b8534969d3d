# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench/realtime
# Build directory: /work/wt-mmservice/build-bench/bench/realtime
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
