# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/addressable
# Build directory: /work/wt-mmservice/build-bench/src/addressable
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
