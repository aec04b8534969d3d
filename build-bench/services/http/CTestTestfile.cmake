# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/services/http
# Build directory: /work/wt-mmservice/build-bench/services/http
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
