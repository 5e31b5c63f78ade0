# Two entry points: `make run` builds and starts the game, `make test` builds and runs every test.
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_SECONDS (60).
# Both install what is missing first (Debian 12, apt-get as root or through sudo).

PACKAGES := build-essential cmake ninja-build ccache libgtest-dev libgmock-dev libsdl2-dev \
            libexpat1-dev libpng-dev libjpeg-dev libgif-dev zlib1g-dev fonts-dejavu-core xvfb libxtst-dev \
            ngircd python3
# Only the fuzz build needs clang and its fuzzing engine.
FUZZ_PACKAGES := clang libclang-rt-14-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
ROOT := $(abspath $(dir $(lastword $(MAKEFILE_LIST))))

export CCACHE_BASEDIR := $(ROOT)
export CCACHE_NOHASHDIR := 1
export CCACHE_DIR ?= $(HOME)/.cache/ccache
export CCACHE_MAXSIZE ?= 10G

FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)

.PHONY: deps deps-fuzz install-packages run play bench match-figures season world-season international transfer-season career-season test build-release build-test build-test-release build-fuzz fuzz clean

deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES)"

deps-fuzz: deps
	@$(MAKE) --no-print-directory install-packages WANTED="$(FUZZ_PACKAGES)"

install-packages:
	@missing=""; for p in $(WANTED); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/release -j $(JOBS) --target bw4 world_builder headless ui_driver

# The game finds build/database/data first from build/release; the generated world is
# written there when it is missing or older than the builder.
WORLD_FOLDER := build/database/data

# The console server loads "server_game" from its data folder, build/release/data; when
# that game is missing, the headless command makes the default one from the world.
SERVER_DATA := build/release/data

run: build-release
	@if [ ! -f $(WORLD_FOLDER)/server_db.dat ] || [ build/release/world_builder -nt $(WORLD_FOLDER)/server_db.dat ]; then \
	  echo "make run: generating the world in $(WORLD_FOLDER) (a minute or two)..."; \
	  start=$$(date +%s); \
	  ./build/release/world_builder --preset world --seed 1 --size 1 --out $(WORLD_FOLDER) || exit 1; \
	  echo "make run: the world is made ($$(( $$(date +%s) - start )) s)."; \
	fi
	@mkdir -p $(SERVER_DATA)
	@if [ ! -f $(SERVER_DATA)/server_game.bw4 ]; then \
	  echo "make run: making the default game $(SERVER_DATA)/server_game.bw4 from the world (a minute or two)..."; \
	  start=$$(date +%s); \
	  ./build/release/headless -program build/release -create -save server_game || exit 1; \
	  echo "make run: the game is made ($$(( $$(date +%s) - start )) s)."; \
	fi
	@echo "make run: starting the console server; it says \"Ready\" once players can join on TCP port 9092."
	./build/release/bw4 -console_server

# The scripted scenarios played in the game's own window under Xvfb, in the release
# suite's build: a manager's first hour (his match watched with a substitution, saved and
# resumed) on each screen size, then at 1024x768 his first six weeks with four of them on
# holiday, and the whole game with a second program joining a console server; their
# tactics drags are placed for that screen. The pictures of their steps are kept in
# build/play/<size>/, build/play/first_weeks/ and build/play/full_game/, and each step's
# time is printed; the first step that fails ends the run.
PLAY_STEPS ?= tests/tools/ui_driver/first_hour.steps
PLAY_SCREENS ?= 1024x768 800x600
UI_DRIVER_RUN = build/test-release/ui_driver --game build/test-release/bw4 --headless build/test-release/headless \
  --world-builder build/test-release/world_builder --data build/test-release/data \
  --training build/test-release/training --rules build/test-release/tests/libbw4_tiny_world_rules.so
play: build-test-release
	@for size in $(PLAY_SCREENS); do \
	  echo "make play: $(PLAY_STEPS) at $$size"; \
	  $(UI_DRIVER_RUN) --screen $$size --out build/play/$$size $(PLAY_STEPS) || exit 1; \
	done
	@echo "make play: the first six weeks at 1024x768"
	$(UI_DRIVER_RUN) --out build/play/first_weeks tests/tools/ui_driver/first_weeks.steps
	@echo "make play: the whole game at 1024x768"
	$(UI_DRIVER_RUN) --out build/play/full_game tests/tools/ui_driver/full_game.steps

# Figures of the release build in a scratch folder; BENCH_RUNS runs each (5). Last, with
# Xvfb, the waits in the game's own window, played by the scripted player UI_BENCH_RUNS
# times (1).
BENCH_RUNS ?= 5
bench: build-release
	tools/headless/bench.sh build/release $(BENCH_RUNS)

# The full match and the quick simulation measured in the release build: the default new
# game's top-division fixtures of its first MATCH_DAYS days (330), each played in full and
# quick from the match day's seed pair, JOBS processes sharing them out; prints each figure
# beside its range and its time, and ends non-zero on any figure outside its range. A
# measurement, in no test suite. MATCH_SEED names another new game of the same world: its
# clock reading, from which the game draws its seed (and so its weather and every match).
MATCH_DAYS ?= 330
MATCH_SEED ?=
match-figures: build-release
	tools/headless/match_figures.sh build/release $(JOBS) $(MATCH_DAYS) $(MATCH_SEED)

# Three seasons of western Europe in the release build, saved and checked at every
# checkpoint; ends non-zero on any failure. The game's own match day plays the fixtures;
# RULE names a stand-in instead (reputation; quick plays each through the quick simulation).
RULE ?= matchday
season: build-release
	tools/headless/season.sh build/release 2005 $(RULE)

# The same three seasons with transfers on and the market checked every day; prints the
# market's moves, fees and money per association and season.
transfer-season: build-release
	tools/headless/season.sh -transfers build/release 2005 $(RULE)

# The same with a human manager in the middle of England's second level, whose script
# sets his tactic and side, asks his board for time and offers a player a contract; the
# manager jobs are checked every day, a second run must save the same bytes, and each
# season's Sunday reviews, monthly board reports and season reports are checked.
career-season: build-release
	tools/headless/season.sh -career build/release 2005 $(RULE)

# Every playable association of the world alone through three seasons, then all of them
# together from June 2002 to February 2006, the fixtures settled by reputation, every roll
# and checkpoint checked; ends non-zero on any failure.
world-season: build-release
	JOBS=$(JOBS) tools/headless/world_season.sh build/release 2005

# The world's international calendar through its four-year cycle, June 2002 to 1 August
# 2006, with western Europe in the foreground and the fixtures settled by reputation: every
# national sides' tournament, the World Cup's zones, the world ranking and the
# intercontinental club match checked, every checkpoint saved and checked, and a second run
# beside the first saving the same bytes; ends non-zero on any failure.
international: build-release
	tools/headless/international.sh build/release 2005

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBW4_TESTS=ON -DBW4_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

# The release suite's build: optimised, with the standard library's checks.
build-test-release: deps
	cmake -S . -B build/test-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW4_TESTS=ON -DBW4_RELEASE_SUITE=ON
	cmake --build build/test-release -j $(JOBS)

# Two suites, one after the other: the sanitizer suite runs every test but the long ones
# (label "season"), which the release suite runs; it fails when either fails.
test: build-test build-test-release
	@status=0; \
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE season || status=1; \
	cd ../test-release && ctest --output-on-failure -j $(JOBS) -L season || status=1; \
	exit $$status

build-fuzz: deps-fuzz
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW4_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build build/fuzz -j $(JOBS) --target bw4_fuzz_targets

# Every fuzz target runs FUZZ_SECONDS, FUZZ_JOBS of them at once; crash inputs are left
# under build/fuzz/crashes/.
fuzz: build-fuzz
	tests/fuzz/run_fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

clean:
	rm -rf build
