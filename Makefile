# Set-up, play and test on a fresh Debian 12 machine. `make play` and `make test` install
# what they need first (as root, or through sudo).
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
PLAY_PACKAGES := build-essential cmake pkg-config libsfml-dev libx11-dev libopenal-dev
PACKAGES := $(PLAY_PACKAGES) googletest libgtest-dev xvfb xauth xdotool imagemagick x11-utils \
            dpkg-dev file lintian desktop-file-utils appstream
# Some kernels randomise mappings more than ThreadSanitizer accepts; run it without.
NO_ASLR := $(shell command -v setarch >/dev/null && echo "setarch $$(uname -m) -R")

.PHONY: deps deps-play build play package test test-sanitizers clean

deps:
	$(SUDO) apt-get update -qq
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(PACKAGES)

deps-play:
	$(SUDO) apt-get update -qq
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(PLAY_PACKAGES)

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build build -j$(JOBS)

# Only the game: no test is built, so GoogleTest and the test tools are not needed.
play: deps-play
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build build -j$(JOBS) --target velmora
	cd build && ./velmora

# The .deb, in build/: install it with `apt install ./build/velmora_*.deb`.
package: build
	cd build && cpack -G DEB

test-sanitizers: deps
	cmake -S . -B build-tsan -DVELMORA_SANITIZE=thread
	cmake --build build-tsan -j$(JOBS)
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan-suppressions.txt" \
	  $(NO_ASLR) ctest --output-on-failure -j$(JOBS)
	cmake -S . -B build-asan -DVELMORA_SANITIZE=address
	cmake --build build-asan -j$(JOBS)
	cd build-asan && ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
	  ctest --output-on-failure -j$(JOBS)

# Sanitizer runs of the unit and engine tests first, then every test of the game build.
test: build test-sanitizers
	cd build && ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf build build-tsan build-asan
