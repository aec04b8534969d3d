# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/analytics
# Build directory: /work/wt-mmservice/build-bench/platform/analytics
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
