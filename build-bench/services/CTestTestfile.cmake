# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/services
# Build directory: /work/wt-mmservice/build-bench/services
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("backend")
subdirs("content")
subdirs("http")
subdirs("identity")
subdirs("pubsub")
subdirs("push")
subdirs("realtime")
