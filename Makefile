# Thin wrapper over the CMake presets; `make test` and `make play` do all the set-up.
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make clang-format clang-tidy git libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev libncurses-dev tmux
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all setup build test test-asan format-check play bench format tidy clean

all: build

# Install the Debian packages that are missing; nothing is done when all are there.
setup:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build: setup
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

test: build format-check
	ctest --preset dev -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

# Fails when a source file is not formatted as .clang-format says.
format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.h' '*.cpp')

test-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

play: build
	./build/dicecricket

bench: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	./build-release/bench/dicecricket_bench

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

# Static checks of the sources (see .clang-tidy); slower than a build, so not part of `make test`.
tidy: build
	run-clang-tidy -p build -quiet -j $(JOBS) '$(CURDIR)/src/'


clean:
	rm -rf build build-asan build-release
