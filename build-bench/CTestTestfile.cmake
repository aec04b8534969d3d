# CMake generated Testfile for 
# Source directory: /work/wt-mmservice
# Build directory: /work/wt-mmservice/build-bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("services")
subdirs("src")
subdirs("apps")
subdirs("bench")
