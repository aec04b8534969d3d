# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/tween
# Build directory: /work/wt-mmservice/build-bench/platform/tween
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
