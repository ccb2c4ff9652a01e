# The two commands a new player or developer needs: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build play test bench fuzz soak clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/game && ../emberkeep

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@if [ -x $(BUILD)/bench/ek_bench ]; then $(BUILD)/bench/ek_bench; else echo "no benchmarks built"; fi

FUZZ_SECONDS ?= 60

# Each fuzz target for FUZZ_SECONDS under libFuzzer with the sanitizers and leak detection (a clang
# build of its own); the executions of each target are reported at the end.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DEK_SANITIZE=ON -DEK_LIBFUZZER=ON -DEK_TESTS_NEED_CONTENT=OFF >/dev/null
	@cmake --build build-fuzz --target fuzz_targets -j $(JOBS)
	bash fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# Every level and a hundred random dungeons, ten thousand ticks each, under the sanitizers and leak
# detection (only the toolkit's font database is let go, fuzz/leak_suppressions.txt).
soak: deps
	@cmake -S . -B build-soak -G Ninja -DEK_SANITIZE=ON >/dev/null
	@cmake --build build-soak --target ek-soak -j $(JOBS)
	cd build-soak && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/leak_suppressions.txt:print_suppressions=0 ./ek-soak --jobs $(JOBS)

clean:
	rm -rf $(BUILD)
