# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench/sound
# Build directory: /work/wt-mmservice/build-bench/bench/sound
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
