# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/apps
# Build directory: /work/wt-mmservice/build-bench/apps
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("orvik")
subdirs("orvik-services")
