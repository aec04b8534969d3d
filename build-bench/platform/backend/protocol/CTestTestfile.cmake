# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/platform/backend/protocol
# Build directory: /work/wt-mmservice/build-bench/platform/backend/protocol
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
