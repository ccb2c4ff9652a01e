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

clean:
	rm -rf $(BUILD)
