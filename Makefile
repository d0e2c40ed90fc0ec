# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

# (the build-% targets are not listed: make applies no pattern rule to a
# phony target)
.PHONY: run test translations deb autopkgtest uninstall deps-build deps-test deps-package deps-bench deps-lint deps-windows deps-web windows test-windows web test-web test-asan test-fuzz fuzz bench clean

# scripts/install-deps installs what one purpose needs (build, test, package,
# bench), once per command: the recursive makes that `make test` starts are
# told (DEPS=) that it is done.
DEPS ?= yes
deps-build deps-test deps-package deps-bench deps-lint deps-windows deps-web:
	bash scripts/install-deps $(@:deps-%=%)

# build-release, build-debug, build-asan, build-fuzz, build-bench: one build
# per CMake preset, each after the dependencies of its purpose. The release
# build is the one `make run` starts and `cmake --install` installs: it needs
# no test tools, and its preset builds no tests.
deps_for_release = build
deps_for_bench = bench
deps_for = $(or $(deps_for_$(1)),test)
.SECONDEXPANSION:
build-%: $$(if $$(DEPS),deps-$$(call deps_for,$$*))
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

# Brings translations/*.ts and po/*.po up to date with the texts in the sources.
translations: build-debug
	cmake --build --preset debug --target translations

run: build-release
	./build/release/app/gridwise

# The normal suite, then the same suite under the sanitizers, then a short
# bounded run of each fuzzer.
test: build-debug
	ctest --preset debug -j $(JOBS)
	$(MAKE) test-asan DEPS=
	$(MAKE) test-fuzz DEPS=

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test-fuzz: build-fuzz
	ctest --preset fuzz -j 2

# A longer fuzzing session, FUZZ_SECONDS per fuzzer; each one's grown corpus
# is kept in build/fuzz/sessions/ and taken up again by the next session.
FUZZ_SECONDS ?= 600
fuzz: build-fuzz
	for name in strtoint formreader formstream; do \
	  extra=; [ $$name = formreader ] && extra=ui/gwmain.form; \
	  [ $$name = formstream ] && extra=build/fuzz/ui/gwmain.formstream; \
	  cmake -DFUZZER=build/fuzz/tests/fuzz/$${name}_fuzz -DSEEDS=tests/fuzz/corpus/$$name \
	    -DEXTRA_SEEDS=$$extra -DWORK=build/fuzz/sessions/$$name -DSECONDS=$(FUZZ_SECONDS) \
	    -P tests/fuzz/run_fuzzer.cmake || exit 1; \
	done

# Release build of the program, the bare Qt floor and the benchmarks; runs
# them all and prints one table of the figures against their goals, which it
# also writes to bench/results.md, the page the documentation links.
bench: build-bench
	python3 bench/run_bench.py build/bench --results bench/results.md

# The Debian source and binary packages, built into build/deb/ from an orig
# tarball of the tree (without debian/) and debian/, checked by lintian
# --pedantic and by their as-installed tests (autopkgtest, null server: it
# installs the package here). scripts/build-deb says how.
deb: $(if $(DEPS),deps-package)
	JOBS=$(JOBS) bash scripts/build-deb build/deb

# The as-installed tests alone, on the packages `make deb` built.
autopkgtest:
	bash scripts/build-deb --test-only build/deb

# Removes what `cmake --install build/release --prefix PREFIX` installed there,
# files and the folders the install made, from the record the install kept per
# prefix; without PREFIX, from every prefix installed to from that build. Run it
# as the user who installed.
UNINSTALL_FROM ?= build/release
uninstall:
	cmake -DBUILD_DIR="$(UNINSTALL_FROM)" -DPREFIX="$(PREFIX)" -P cmake/uninstall.cmake

# The Windows build, cross-built here (scripts/build-windows says how): the zip
# and the installer in build/windows/.
windows: $(if $(DEPS),deps-windows)
	JOBS=$(JOBS) bash scripts/build-windows

# The suite cross-built for Windows and run under Wine on Xvfb (the session
# tests/windows starts and ends), after the zip and the installer it tests.
test-windows: windows
	JOBS=$(JOBS) bash scripts/build-windows --tests
	ctest --preset windows -j $(JOBS)

# The browser build (scripts/build-web says how): build/web/, the folder a
# web server serves as it is, and the floor make bench times it against
# (WEB_FLOOR=no leaves that out).
WEB_FLOOR ?= yes
web: $(if $(DEPS),deps-web)
	JOBS=$(JOBS) bash scripts/build-web $(if $(filter no,$(WEB_FLOOR)),--no-floor)

# The real-window cases in headless Chromium, driven through its DevTools
# protocol, on the folder `make web` made, served from the loopback; one row
# each, their screenshots in build/web-test/.
test-web: web
	/usr/bin/python3 tests/web/web_window_test.py build/web

clean:
	rm -rf build
