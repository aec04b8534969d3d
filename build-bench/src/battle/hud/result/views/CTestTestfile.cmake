# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/battle/hud/result/views
# Build directory: /work/wt-mmservice/build-bench/src/battle/hud/result/views
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
