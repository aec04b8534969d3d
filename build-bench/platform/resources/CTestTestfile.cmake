# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/resources
# Build directory: /work/wt-mmservice/build-bench/platform/resources
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
