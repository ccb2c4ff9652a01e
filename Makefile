# The commands a new player or developer needs: `make play` and `make test`; `make install` and
# `make deb` put the game on the system.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: deps play-deps configure configure-play build build-play play install deb screenshots test lint format format-check bench fuzz soak playtest clean

# Everything building, playing and testing need.
deps:
	@bash scripts/install-deps.sh test

# Only what building and playing need.
play-deps:
	@bash scripts/install-deps.sh play

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DEK_BUILD_TESTS=ON $(CMAKE_FLAGS) >/dev/null

# A fresh build tree for playing leaves out the tests; one made for testing keeps them.
configure-play: play-deps
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null; \
	else cmake -S . -B $(BUILD) -G Ninja -DEK_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-play: configure-play
	@cmake --build $(BUILD) -j $(JOBS)

# The game finds its data beside itself and writes only into the player's folders, as installed.
play: build-play
	$(BUILD)/emberkeep

install: build-play
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: build-play
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/emberkeep_*.deb

# The README's pictures, made by the headless runner.
screenshots: build-play
	bash docs/make_screenshots.sh $(BUILD) docs

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# clang-tidy's bug-finding checks (.clang-tidy) over src/ and tools/, as the build compiles them.
lint: build
	bash scripts/lint.sh $(BUILD) $(JOBS)

# The code laid out by .clang-format: `format` rewrites every C++ file of the tree, `format-check` only
# says which files differ, and fails if any does.
format: deps
	bash scripts/format.sh rewrite

format-check: deps
	bash scripts/format.sh check

bench: build
	@if [ -x $(BUILD)/bench/ek_bench ]; then $(BUILD)/bench/ek_bench; else echo "no benchmarks built"; fi

FUZZ_SECONDS ?= 60

# Each fuzz target (or those of FUZZ_TARGETS) for FUZZ_SECONDS on JOBS processes under libFuzzer with the
# sanitizers and leak detection (a clang build of its own); the executions and coverage of each target
# are reported at the end.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DEK_SANITIZE=ON -DEK_LIBFUZZER=ON -DEK_TESTS_NEED_CONTENT=OFF >/dev/null
	@cmake --build build-fuzz --target fuzz_targets -j $(JOBS)
	bash fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(JOBS) $(FUZZ_TARGETS)

# Every level and a hundred random dungeons, ten thousand ticks each, under the sanitizers and leak
# detection (only the toolkit's font database is let go, fuzz/leak_suppressions.txt).
soak: deps
	@cmake -S . -B build-soak -G Ninja -DEK_SANITIZE=ON >/dev/null
	@cmake --build build-soak --target ek-soak -j $(JOBS)
	cd build-soak && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/leak_suppressions.txt:print_suppressions=0 ./ek-soak --jobs $(JOBS)

PLAYTEST_SEEDS ?= 8

PLAYTEST_LEVELS = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 game/Rivaver.map

# The play bot on every shipped level and the user map, each with PLAYTEST_SEEDS seeds, as one who knows
# the levels and as a new player (--novice): both tables, also as build/playtest.json and
# build/playtest-novice.json. The status is the first profile's.
playtest: build
	cd $(BUILD) && export XDG_RUNTIME_DIR=$$PWD/xdg QT_QPA_PLATFORM=offscreen && \
	echo "== wie ein Kenner der Level" && \
	{ ./ek-playbot --seeds $(PLAYTEST_SEEDS) --json playtest.json $(PLAYTEST_LEVELS); expert=$$?; } && \
	echo "== wie ein neuer Spieler (--novice)" && \
	{ ./ek-playbot --novice --seeds $(PLAYTEST_SEEDS) --json playtest-novice.json $(PLAYTEST_LEVELS) || true; } && \
	exit $$expert

# Only the build trees: hiscores, save games and own levels live in the player's folders.
clean:
	rm -rf $(BUILD)
