# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/backend
# Build directory: /work/wt-mmservice/build-bench/platform/backend
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("inprocess")
subdirs("protocol")
