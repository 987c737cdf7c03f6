# Set-up, play and test on a fresh Debian 12 machine. `make play` and `make test` install
# what they need first (as root, or through sudo).
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
PLAY_PACKAGES := build-essential cmake ninja-build pkg-config libsfml-dev libx11-dev libopenal-dev
PACKAGES := $(PLAY_PACKAGES) googletest libgtest-dev xvfb xauth xdotool xclip imagemagick x11-utils python3 \
            dpkg-dev file lintian desktop-file-utils appstream
# Some kernels randomise mappings more than ThreadSanitizer accepts; run it without.
NO_ASLR := $(shell command -v setarch >/dev/null && echo "setarch $$(uname -m) -R")
# A tree's build and tests run their own jobs, not a share of the make that runs the trees.
OWN_JOBS := env -u MAKEFLAGS -u MFLAGS
# The game build's tests are mostly whole-program tests that wait on a virtual screen while
# the game draws a few frames a second: twice as many at once as there are cores.
GAME_TEST_JOBS := $(shell echo $$(( $(JOBS) * 2 )))
# Ninja starts a compile with less around it than make does: a tenth of a tree's build time.
# A tree configured by make's generator before is configured afresh, since CMake keeps one
# generator a tree.
CONFIGURE = grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(1)/CMakeCache.txt || rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; \
	cmake -G Ninja -S . -B $(1)

.PHONY: deps deps-play build play package test test-game test-sanitizers test-tsan test-asan clean

deps:
	$(SUDO) apt-get update -qq
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(PACKAGES)

deps-play:
	$(SUDO) apt-get update -qq
	$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(PLAY_PACKAGES)

# Warnings stay warnings here: a player's newer compiler must not stop the build. The test
# targets below turn them into errors.
build: deps
	$(call CONFIGURE,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELMORA_WERROR=OFF
	cmake --build build -j$(JOBS)

# Only the game: no test is built, so GoogleTest and the test tools are not needed.
play: deps-play
	$(call CONFIGURE,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DVELMORA_WERROR=OFF
	cmake --build build -j$(JOBS) --target velmora
	cd build && ./velmora

# The .deb, in build/: install it with `apt install ./build/velmora_*.deb`.
package: build
	cd build && cpack -G DEB

# The three test trees at once: the game build with every test, and the two sanitizer builds
# with the unit and engine tests, the solver runs and a minute of random play each. The
# sanitizer trees work at low priority: the game build goes first, and they take the
# processor time its whole-program tests leave while they wait on the screen. Each tree's
# output is shown line by line as its commands end.
test: deps
	$(MAKE) --no-print-directory -j3 --output-sync=line test-game test-tsan test-asan

test-sanitizers: deps
	$(MAKE) --no-print-directory -j2 --output-sync=line test-tsan test-asan

test-game:
	$(call CONFIGURE,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELMORA_WERROR=ON
	$(OWN_JOBS) cmake --build build -j$(JOBS)
	cd build && $(OWN_JOBS) ctest --output-on-failure -j$(GAME_TEST_JOBS)

test-tsan:
	$(call CONFIGURE,build-tsan) -DVELMORA_SANITIZE=thread -DVELMORA_WERROR=ON
	$(OWN_JOBS) nice -n 10 cmake --build build-tsan -j$(JOBS)
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan-suppressions.txt" \
	  $(OWN_JOBS) $(NO_ASLR) nice -n 10 ctest --output-on-failure -j$(JOBS)

test-asan:
	$(call CONFIGURE,build-asan) -DVELMORA_SANITIZE=address -DVELMORA_WERROR=ON
	$(OWN_JOBS) nice -n 10 cmake --build build-asan -j$(JOBS)
	cd build-asan && ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
	  $(OWN_JOBS) nice -n 10 ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf build build-tsan build-asan
