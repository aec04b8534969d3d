# CMake generated Testfile for 
# Source directory: /work/wt-mmservice/src/battle/hud
# Build directory: /work/wt-mmservice/build-bench/src/battle/hud
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("cinematics")
subdirs("comments")
subdirs("effecthelpers")
subdirs("input")
subdirs("looks")
subdirs("overlays")
subdirs("presenter")
subdirs("result")
subdirs("spectator")
subdirs("survivors")
subdirs("trackers")
subdirs("widgets")
