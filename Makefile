# Two entry points for a new user: `make run` starts the calculator,
# `make test` runs every test. Both install what is missing first.
# `make install PREFIX=...` installs the program (DESTDIR is honoured); the
# build is configured for PREFIX, whose paths the installed files name.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# CI builds with warnings as errors.
WERROR ?= $(if $(CI),ON,OFF)

SHELL := /bin/bash
# No "Entering directory" lines from the make that cmake starts.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build quadrel run test bench install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	    -DQUADREL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program, without the progress lines; errors go to stderr and stay.
quadrel: configure
	@set -o pipefail; cmake --build $(BUILD) --target quadrel -j $(JOBS) \
	    | { grep -v -E '^\[ *[0-9]+%\] |^\[[0-9]+/[0-9]+\] ' || true; }

run: quadrel
	@$(BUILD)/src/app/quadrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) --target quadrel-bench -j $(JOBS)
	$(BUILD)/bench/quadrel-bench

install: quadrel
	@cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
