# The two commands: `make run` and `make test`. Everything else is set-up they do themselves.
JOBS ?= $(shell nproc)
# On a desktop the client shows its window until it is closed; headless it stops after 300 frames.
# Either way it logs what the sound middleware would play.
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
RUN_ARGS ?= --frames 300 --sound-log
else
RUN_ARGS ?= --sound-log
endif
BUILD_TEST := build/test
BUILD_RUN := build/release
BUILD_BENCH := build/bench
BUILD_BENCH_BATTLE := build/bench-battle
BUILD_GCC := build/test-gcc
# clang 16 builds everything; GCC 12 still builds the tests in its own folder (make test-gcc).
COMPILER := -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16
GCC := -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++

.PHONY: run test test-gcc build-time deps build-test build-run build-bench clean bench bench-services bench-battle

deps:
	@scripts/install-deps

$(BUILD_TEST)/build.ninja: | deps
	cmake -S . -B $(BUILD_TEST) -G Ninja $(COMPILER) -DCMAKE_BUILD_TYPE=Debug -DORVIK_SANITIZE=ON -DORVIK_TESTS=ON

$(BUILD_RUN)/build.ninja: | deps
	cmake -S . -B $(BUILD_RUN) -G Ninja $(COMPILER) -DCMAKE_BUILD_TYPE=Release -DORVIK_TESTS=OFF

build-test: deps $(BUILD_TEST)/build.ninja
	cmake --build $(BUILD_TEST) -j $(JOBS)

build-run: deps $(BUILD_RUN)/build.ninja
	cmake --build $(BUILD_RUN) -j $(JOBS) --target orvik orvik-services

test: build-test
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS) --timeout 300

$(BUILD_GCC)/build.ninja: | deps
	cmake -S . -B $(BUILD_GCC) -G Ninja $(GCC) -DCMAKE_BUILD_TYPE=Debug -DORVIK_SANITIZE=ON -DORVIK_TESTS=ON

# The same tests built by GCC 12 (not part of CI).
test-gcc: deps $(BUILD_GCC)/build.ninja
	cmake --build $(BUILD_GCC) -j $(JOBS)
	cd $(BUILD_GCC) && ctest --output-on-failure -j $(JOBS) --timeout 300

$(BUILD_BENCH)/build.ninja: | deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja $(COMPILER) -DCMAKE_BUILD_TYPE=Release -DORVIK_TESTS=OFF -DORVIK_BENCH=ON

build-bench: deps $(BUILD_BENCH)/build.ninja
	cmake --build $(BUILD_BENCH) -j $(JOBS)

# Every benchmark program under build/bench/bench, one after another (not part of CI).
bench: build-bench
	@set -e; for b in $$(find $(BUILD_BENCH)/bench -type f -perm -u+x -name 'bench_*' | sort); do echo "== $$b"; $$b; done

# The backend under load: a Release orvik-services driven over loopback (not part of CI).
bench-services: deps $(BUILD_BENCH)/build.ninja
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target orvik-services services_load
	$(BUILD_BENCH)/bench/services/services_load $(BENCH_ARGS)

# The host frame of a whole battle: it drives the match tests' stage, so its Release folder builds the
# test fixtures too (not part of CI).
bench-battle: deps
	cmake -S . -B $(BUILD_BENCH_BATTLE) -G Ninja $(COMPILER) -DCMAKE_BUILD_TYPE=Release -DORVIK_TESTS=ON -DORVIK_BENCH=ON
	cmake --build $(BUILD_BENCH_BATTLE) -j $(JOBS) --target bench_battle
	$(BUILD_BENCH_BATTLE)/bench/battle/bench_battle $(BENCH_ARGS)

# A cold build of the test tree (ccache off, 8 jobs): CPU seconds, wall time, slowest units and links (not part of CI).
build-time: deps
	scripts/build-time build/time 8

run: build-run
	$(BUILD_RUN)/apps/orvik/orvik $(RUN_ARGS)

clean:
	rm -rf build
