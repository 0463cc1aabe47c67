# Klepotnik: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD      := build
RELEASE    := $(BUILD)/release
SANITIZE   := $(BUILD)/sanitize
FUZZ       := $(BUILD)/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := key_table_fuzz settings_fuzz characters_file_fuzz words_file_fuzz practice_text_fuzz engine_fuzz \
                wave_file_fuzz bitmap_fuzz
PROGRAM    := $(BUILD)/klepotnik
PACKAGES   := $(BUILD)/package
JOBS       ?= $(shell nproc)
WERROR     := $(if $(CI),ON,OFF)
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure build sanitize fuzz-build fuzz program-folder run install uninstall package test bench \
        format format-check tidy graph clean

all: build

deps:
	@sh tools/install-deps.sh

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLEPOTNIK_WERROR=$(WERROR)

$(SANITIZE)/build.ninja: | deps
	cmake -S . -B $(SANITIZE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKLEPOTNIK_CORE_ONLY=ON \
	      -DKLEPOTNIK_SANITIZE=ON -DKLEPOTNIK_BENCH=OFF -DKLEPOTNIK_WERROR=$(WERROR)

$(FUZZ)/build.ninja: | deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DKLEPOTNIK_CORE_ONLY=ON -DKLEPOTNIK_FUZZ=ON -DKLEPOTNIK_BENCH=OFF -DKLEPOTNIK_WERROR=$(WERROR)

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

sanitize: deps $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)

fuzz-build: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)

# Each target runs FUZZ_SECONDS (or FUZZ_SECONDS_<target> from the
# environment) on its committed seeds and what earlier runs found (kept in the
# build tree); inputs up to 1 MB, none may take over 10 s.
fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  eval "secs=\$${FUZZ_SECONDS_$$t:-$(FUZZ_SECONDS)}"; \
	  echo "== $$t ($$secs s)"; mkdir -p $(FUZZ)/corpus/$$t; \
	  if ! $(FUZZ)/fuzz/$$t -max_total_time=$$secs -timeout=10 -max_len=1048576 -rss_limit_mb=2048 \
	      -print_final_stats=1 -artifact_prefix=$(FUZZ)/$$t- $(FUZZ)/corpus/$$t fuzz/corpus/$$t \
	      >$(FUZZ)/$$t.log 2>&1; then tail -n 60 $(FUZZ)/$$t.log; exit 1; fi; \
	  grep -a -E '^stat::(number_of_executed_units|peak_rss_mb)' $(FUZZ)/$$t.log; \
	done

# The program folder: the executable beside its data; what the user made there stays.
program-folder: build
	sh tools/lay-out.sh $(RELEASE)/src/app/klepotnik data $(PROGRAM)

run: program-folder
	cd $(PROGRAM) && ./klepotnik

# For the user who runs it: the program folder in ~/.local/share/klepotnik,
# the launcher ~/.local/bin/klepotnik, the menu entry and the icon.
install: build
	sh tools/desktop/install.sh $(RELEASE)/src/app/klepotnik data $(RELEASE)/icons $(RELEASE)/desktop

uninstall:
	sh tools/desktop/uninstall.sh

# The Debian package, for all users, in build/package/.
package: build
	cpack --config $(RELEASE)/CPackConfig.cmake -B $(PACKAGES)
	@ls -l $(PACKAGES)/*.deb

# The release tree's tests include the format check and the target graph's;
# clang-tidy runs last, its warnings errors in CI.
test: build sanitize fuzz-build program-folder
	cd $(SANITIZE) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)
	cd $(RELEASE) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory tidy

bench: build
	cmake --build $(RELEASE) --target benchmarks -j $(JOBS)
	@for b in $(RELEASE)/bench/*_bench; do echo "== $$b"; $$b; done

format:
	clang-format-14 -i $$(git ls-files '*.cpp' '*.h')

format-check: deps
	sh tools/checks/format.sh

# clang-tidy (.clang-tidy) over the sources of the release tree's
# compile_commands.json: `make tidy TIDY_FILES=src/setup` checks only those.
TIDY_FILES ?=
tidy: build
	python3 tools/checks/tidy.py $(RELEASE) --jobs $(JOBS) $(if $(CI),--werror) $(TIDY_FILES)

# The target graph in build/graph/ (targets.dot, and program.png with graphviz), checked.
graph: deps
	sh tools/checks/target_graph.sh . $(BUILD)/graph --draw

clean:
	rm -rf $(RELEASE) $(SANITIZE) $(FUZZ)

# The whole program beside a bare Qt window, a bare QLineEdit and the typing
# tutors (KTouch, Klavaro, TIPP10, installed from tools/bench-packages.txt),
# under a private Xvfb: RUNS runs, medians, key-to-pixels latency.
RUNS ?= 5
.PHONY: bench-whole
bench-whole: program-folder
	@sh tools/install-deps.sh tools/bench-packages.txt
	cmake --build $(RELEASE) --target bare_qt_window bare_line_edit key_latency first_paint -j $(JOBS)
	bash bench/whole_program.sh $(RUNS)
