# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/battle
# Build directory: /work/wt-mmservice/build-bench/src/battle
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("body")
subdirs("character")
subdirs("fog")
subdirs("hud")
subdirs("skill")
subdirs("world")
