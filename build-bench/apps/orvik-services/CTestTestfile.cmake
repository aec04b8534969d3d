# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/apps/orvik-services
# Build directory: /work/wt-mmservice/build-bench/apps/orvik-services
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
