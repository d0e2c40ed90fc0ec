# The two everyday commands: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-debug clean

deps:
	bash scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

run: build-release
	./build/release/app/gridwise

test: build-debug
	ctest --preset debug -j $(JOBS)

clean:
	rm -rf build
