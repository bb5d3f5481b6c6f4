# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points for a new user: `make run` starts the calculator,
# `make test` runs every test. Both install what is missing first.
# `make install PREFIX=...` installs the program (DESTDIR is honoured); the
# build is configured for PREFIX, whose paths the installed files name.
# `make package` writes the Debian package quadrel_<version>_<arch>.deb here.
BUILD ?= build
# The package's own build: configured for /usr, program only.
PACKAGE_BUILD ?= $(BUILD)/package
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# CI builds with warnings as errors.
WERROR ?= $(if $(CI),ON,OFF)

SHELL := /bin/bash
# No "Entering directory" lines from the make that cmake starts.
MAKEFLAGS += --no-print-directory
# Drops the build's progress lines; errors go to stderr and stay.
NO_PROGRESS = { grep -v -E '^\[ *[0-9]+%\] |^\[[0-9]+/[0-9]+\] ' || true; }

.PHONY: all deps configure build quadrel run test bench install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	    -DQUADREL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program, without the progress lines.
quadrel: configure
	@set -o pipefail; cmake --build $(BUILD) --target quadrel -j $(JOBS) | $(NO_PROGRESS)

run: quadrel
	@$(BUILD)/src/app/quadrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) --target quadrel-bench -j $(JOBS)
	$(BUILD)/bench/quadrel-bench

install: quadrel
	@cmake --install $(BUILD)

# Built as Debian builds its packages: Debian's hardening flags from
# dpkg-buildflags; cpack installs the program into its staging folder only.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@scripts/install-deps --package
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DQUADREL_WERROR=$(WERROR) \
	    "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@set -o pipefail; cmake --build $(PACKAGE_BUILD) --target quadrel -j $(JOBS) | $(NO_PROGRESS)
	@rm -f $(PACKAGE_BUILD)/*.deb
	@set -o pipefail; cd $(PACKAGE_BUILD) && cpack -G DEB 2>&1 >/dev/null \
	    | { grep -v '^CPackDeb: - Generating dependency list$$' || true; } >&2
	@for deb in $(PACKAGE_BUILD)/*.deb; do mv "$$deb" . && echo "package: $${deb##*/}"; done

clean:
	rm -rf $(BUILD)
