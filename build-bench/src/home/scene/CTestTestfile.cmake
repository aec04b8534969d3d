# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/home/scene
# Build directory: /work/wt-mmservice/build-bench/src/home/scene
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
