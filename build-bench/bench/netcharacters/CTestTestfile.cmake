# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench/netcharacters
# Build directory: /work/wt-mmservice/build-bench/bench/netcharacters
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
