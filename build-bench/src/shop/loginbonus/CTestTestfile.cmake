# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/shop/loginbonus
# Build directory: /work/wt-mmservice/build-bench/src/shop/loginbonus
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
