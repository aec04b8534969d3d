# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/bench
# Build directory: /work/wt-mmservice/build-bench/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("ai")
subdirs("battle")
subdirs("characters")
subdirs("hud")
subdirs("input")
subdirs("navigation")
subdirs("netcharacters")
subdirs("perception")
subdirs("physics")
subdirs("platform")
subdirs("pubsub")
subdirs("realtime")
subdirs("services")
subdirs("skills")
subdirs("sound")
subdirs("stages")
subdirs("weapons")
subdirs("window")
subdirs("world")
