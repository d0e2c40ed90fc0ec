# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-debug build-asan test-asan clean

deps:
	bash scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/app/gridwise

# The normal suite, then the same suite under the sanitizers.
test: build-debug
	ctest --preset debug -j $(JOBS)
	$(MAKE) test-asan

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
