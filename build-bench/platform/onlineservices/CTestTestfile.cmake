# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/onlineservices
# Build directory: /work/wt-mmservice/build-bench/platform/onlineservices
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
