# Thin wrapper over the CMake presets; `make test` and `make play` do all the set-up.
JOBS ?= $(shell nproc)
# No "Entering directory" lines from the makes below this one, ours or CMake's: they see it
# through the environment's MAKEFLAGS.
MAKEFLAGS += --no-print-directory

# The Debian packages each kind of work needs, group by group; a target installs the groups it
# uses with $(call install,...), which does nothing when they are all there.
PLAY_PACKAGES := cmake g++ make git libncurses-dev nlohmann-json3-dev libcli11-dev
# GNU parallel plays the shards of a long run in the test of tools/dicecricket-shards; python3
# reads the Cricsheet exports as an archive's folder reader does.
TEST_PACKAGES := libgtest-dev libgmock-dev clang-format tmux parallel python3
TIDY_PACKAGES := clang-tidy
BENCH_PACKAGES := libbenchmark-dev
FUZZ_PACKAGES := clang libclang-rt-14-dev
PACKAGE_PACKAGES := dpkg-dev lintian man-db
# The WebAssembly build, its node programs and the browser tests; esbuild minifies the page's
# scripts for the site. A Node installed from elsewhere brings its own npm, which Debian's npm
# package would conflict with.
WEB_PACKAGES := emscripten esbuild chromium $(if $(shell command -v node),,nodejs) \
  $(if $(shell command -v npm),,npm)
install = @tools/install-packages $(1)

.PHONY: all build tidy-init test test-asan test-tsan test-wasm test-web web-test-tools bench-web web format-check play bench bench-wasm format tidy fuzz package package-test clean

all: build

build:
	$(call install,$(PLAY_PACKAGES) $(TEST_PACKAGES))
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# Every package of the whole run is checked first, so that a user who cannot install them hears
# of all of them in one message, before anything is built.
TEST_RUN_PACKAGES := $(PLAY_PACKAGES) $(TEST_PACKAGES) $(FUZZ_PACKAGES) $(PACKAGE_PACKAGES) $(TIDY_PACKAGES) \
  $(WEB_PACKAGES)
test:
	$(call install,$(TEST_RUN_PACKAGES))
	$(MAKE) build format-check tidy-init
	ctest --preset dev -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) fuzz
	$(MAKE) package-test
	$(MAKE) test-wasm
	$(MAKE) test-web

# Fails when a source file is not formatted as .clang-format says.
format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.h' '*.cpp')

test-asan:
	$(call install,$(PLAY_PACKAGES) $(TEST_PACKAGES))
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# `stats` and `season --seasons` on four threads (and the sharing of a run over threads with its
# progress), and the terminal's forecast worker beside the game (the advice of Captain mode's
# choices too), under ThreadSanitizer: any data race between the threads fails it.
test-tsan:
	$(call install,$(PLAY_PACKAGES) $(TEST_PACKAGES))
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/terminal_thread_tests --gtest_brief=1 \
	  --gtest_filter='ForecastMailbox.*:ForecastWorker.*:LiveForecastGame.*:Tmux.TheForecast*:Tmux.CaptainMode*'
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/platform_thread_tests --gtest_brief=1
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket stats bbl 0 5 --matches 300 --threads 4 --seed 1 >/dev/null
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket stats test 0 5 --matches 16 --threads 4 --seed 1 >/dev/null
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket stats bbl 0 5 --matches 300 --threads 4 --seed 1 --captain1 shrewd >/dev/null
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket stats test 0 5 --matches 8 --threads 4 --seed 1 --captain2 shrewd >/dev/null
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket season bbl --seasons 24 --threads 4 --seed 1 >/dev/null
	TSAN_OPTIONS=halt_on_error=1 ./build-tsan/dicecricket stats bbl 0 5 --first 100 --matches 300 --threads 4 --seed 1 --tally - >/dev/null

# The WebAssembly build: the unit and property tests under node, and the node program's
# output compared with the native program's (built by `build`).
test-wasm: build
	$(call install,$(WEB_PACKAGES))
	cmake --preset wasm >/dev/null
	cmake --build --preset wasm -j $(JOBS)
	ctest --preset wasm -j $(JOBS)

# The phone site and the browser tests' tools, pinned by tests/web/package-lock.json.
web-test-tools:
	$(call install,$(WEB_PACKAGES))
	cmake --preset wasm >/dev/null
	cmake --build --preset wasm -j $(JOBS) --target web_site
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error

# Node 18's module rules on every node: a newer node that guesses a module from its syntax would
# pass a page script Debian's node reads as CommonJS. Asked when the recipe runs, after the
# install.
NODE_MODULE_RULES = $(shell node --no-experimental-detect-module -e '' 2>/dev/null && echo --no-experimental-detect-module)

# The phone page in Debian's Chromium: whole matches checked against the native program's
# dumps, resuming, offline play, installability, axe-core, the forecast's meter, the season, the
# record book, a board whose controls hold still, Captain mode and the match of the day by touch.
test-web: build web-test-tools
	cd tests/web && node $(NODE_MODULE_RULES) --test unit.test.mjs match.test.mjs install.test.mjs a11y.test.mjs \
	  forecast.test.mjs season.test.mjs records.test.mjs board.test.mjs captain.test.mjs daily.test.mjs

# The phone page's figures in headless Chromium: what a first visit downloads, load times.
bench-web: web-test-tools
	cd tests/web && node ../../bench/web/page-bench.mjs

# The phone page, built and served on http://$(HOST):$(PORT)/ until Ctrl-C; HOST=0.0.0.0
# opens it to a phone on the same network.
HOST ?= 127.0.0.1
PORT ?= 8000
web:
	$(call install,$(PLAY_PACKAGES) $(TEST_PACKAGES) $(WEB_PACKAGES))
	cmake --preset wasm >/dev/null
	cmake --build --preset wasm -j $(JOBS) --target web_site
	node src/web/server/serve.mjs build-wasm/site --host $(HOST) --port $(PORT)

# Builds only the program, in its own folder without the tests, and says nothing unless the
# build fails (then the whole build output is shown).
play:
	$(call install,$(PLAY_PACKAGES))
	@echo "Building dicecricket..."
	@mkdir -p build-play
	@{ cmake --preset play && cmake --build --preset play -j $(JOBS); } >build-play/build.log 2>&1 \
	  || { cat build-play/build.log; exit 1; }
	@./build-play/dicecricket

bench:
	$(call install,$(PLAY_PACKAGES) $(BENCH_PACKAGES))
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	./build-release/bench/dicecricket_bench
	$(MAKE) bench-wasm

# The frame and forecast benchmarks built for WebAssembly and run under node, and what the browser module
# weighs, as built, in Brotli and gzipped.
WEB_MODULE := build-wasm/web/dicecricket.wasm build-wasm/web/dicecricket.mjs build-wasm/web/game.js
bench-wasm:
	$(call install,$(PLAY_PACKAGES) $(TEST_PACKAGES) $(WEB_PACKAGES))
	cmake --preset wasm >/dev/null
	cmake --build --preset wasm -j $(JOBS) --target dicecricket_frame_bench dicecricket_forecast_bench dicecricket_web
	node build-wasm/bench/wasm/dicecricket_frame_bench.js
	node build-wasm/bench/wasm/dicecricket_forecast_bench.js
	@for file in $(WEB_MODULE); do \
	  printf '%-18s %7d bytes, %6d Brotli, %6d gzip\n' $$(basename $$file) $$(wc -c <$$file) \
	    $$(node -e "process.stdout.write(String(require('zlib').brotliCompressSync(require('fs').readFileSync('$$file')).length))") \
	    $$(gzip -9c $$file | wc -c); \
	done

format:
	$(call install,$(TEST_PACKAGES))
	clang-format -i $$(git ls-files '*.h' '*.cpp')

# Fuzzes for FUZZ_SECONDS in all (a minute by default, as in `make test`), half each: the
# scripted driver, from the small seed corpus of hand-written scripts in tests/fuzz/corpus (every
# driver command, a whole innings, a bad command and a bad argument; each begins with its eight
# seed bytes), then the saved files read back, from tests/fuzz/save-corpus (seasons' saves at the
# toss, in a match and in a super over, the page's saved match and the streak of the match of the
# day; each begins with its kind byte). What each learns stays in build-fuzz/corpus and
# build-fuzz/save-corpus.
# A crash stops it with the input saved as build-fuzz/crash-*: make that a regression test.
FUZZ_SECONDS ?= 60
FUZZ_HALF = $(shell expr \( $(FUZZ_SECONDS) + 1 \) / 2)
fuzz:
	$(call install,$(PLAY_PACKAGES) $(FUZZ_PACKAGES))
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus build-fuzz/save-corpus
	@echo "Fuzzing the scripted driver for $(FUZZ_HALF) s..."
	@./build-fuzz/tests/fuzz/script_fuzzer -max_total_time=$(FUZZ_HALF) -max_len=2048 \
	  -timeout=10 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
	  build-fuzz/corpus tests/fuzz/corpus >build-fuzz/fuzz.log 2>&1 \
	  || { tail -n 40 build-fuzz/fuzz.log; exit 1; }
	@grep -E '^(Done|stat::new_units_added)' build-fuzz/fuzz.log | tr '\n' ' '; echo "(no crash)"
	@echo "Fuzzing the saved seasons and matches for $(FUZZ_HALF) s..."
	@./build-fuzz/tests/fuzz/save_fuzzer -max_total_time=$(FUZZ_HALF) -max_len=4096 \
	  -timeout=10 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
	  build-fuzz/save-corpus tests/fuzz/save-corpus >build-fuzz/save-fuzz.log 2>&1 \
	  || { tail -n 40 build-fuzz/save-fuzz.log; exit 1; }
	@grep -E '^(Done|stat::new_units_added)' build-fuzz/save-fuzz.log | tr '\n' ' '; echo "(no crash)"

# The Debian package, build-package/dicecricket_VERSION_amd64.deb, checked by lintian (which
# fails it on an error; the warnings it prints are listed in the README). It is made from the
# optimised build of `make play` (build-play), which is built as Debian builds: after `make
# play` only the manual page and the changelog are left to make.
package:
	$(call install,$(PLAY_PACKAGES) $(PACKAGE_PACKAGES))
	cmake --preset package >/dev/null
	cmake --build --preset package -j $(JOBS)
	@mkdir -p build-package
	@rm -f build-package/*.deb
	@cpack --config build-play/CPackConfig.cmake -B build-package >build-package/cpack.log 2>&1 \
	  || { cat build-package/cpack.log; exit 1; }
	@ls build-package/*.deb
	@lintian --fail-on error build-package/*.deb >build-package/lintian.log 2>&1; status=$$?; \
	  grep -v 'running with root privileges' build-package/lintian.log; exit $$status

# Unpacks the package into a scratch root and runs what it installs.
package-test: package
	@sh tests/package/package_test.sh build-package/dicecricket_*_amd64.deb

# Every member of every class in the sources has an initializer (tools/check-member-inits).
tidy-init:
	$(call install,$(TIDY_PACKAGES))
	@tools/check-member-inits build $(JOBS) '$(CURDIR)/src/'

# Static checks of the sources (see .clang-tidy); slower than a build, so not part of `make test`.
tidy: build
	$(call install,$(TIDY_PACKAGES))
	run-clang-tidy -p build -quiet -j $(JOBS) '$(CURDIR)/src/'


clean:
	rm -rf build build-asan build-release build-tsan build-play build-fuzz build-package build-wasm
