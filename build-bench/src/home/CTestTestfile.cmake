# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/home
# Build directory: /work/wt-mmservice/build-bench/src/home
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("background")
subdirs("banner")
subdirs("bars")
subdirs("events")
subdirs("items")
subdirs("lobby")
subdirs("menu")
subdirs("options")
subdirs("scene")
subdirs("streaming")
subdirs("support")
subdirs("ticker")
subdirs("voice")
