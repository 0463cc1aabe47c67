# Klepotnik: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD      := build
RELEASE    := $(BUILD)/release
SANITIZE   := $(BUILD)/sanitize
PROGRAM    := $(BUILD)/klepotnik
JOBS       ?= $(shell nproc)
WERROR     := $(if $(CI),ON,OFF)
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure build sanitize program-folder run test bench format clean

all: build

deps:
	@sh tools/install-deps.sh

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLEPOTNIK_WERROR=$(WERROR)

$(SANITIZE)/build.ninja: | deps
	cmake -S . -B $(SANITIZE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKLEPOTNIK_CORE_ONLY=ON \
	      -DKLEPOTNIK_SANITIZE=ON -DKLEPOTNIK_BENCH=OFF -DKLEPOTNIK_WERROR=$(WERROR)

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

sanitize: deps $(SANITIZE)/build.ninja
	cmake --build $(SANITIZE) -j $(JOBS)

# The program folder: the executable beside its data; what the user made there stays.
program-folder: build
	sh tools/lay-out.sh $(RELEASE)/src/app/klepotnik data $(PROGRAM)

run: program-folder
	cd $(PROGRAM) && ./klepotnik

test: build sanitize program-folder
	cd $(SANITIZE) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)
	cd $(RELEASE) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(RELEASE) --target benchmarks -j $(JOBS)
	@for b in $(RELEASE)/bench/*_bench; do echo "== $$b"; $$b; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(RELEASE) $(SANITIZE)
