# Front door for a fresh Debian 12 machine: `make run` and `make test`.
BUILD     := build
SAN_BUILD := build-san
PREFIX    := /usr/local

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev \
            fonts-liberation fonts-dejavu-core fonts-urw-base35 \
            xvfb xauth xdotool xclip x11-utils imagemagick \
            desktop-file-utils appstream lintian groff-base man-db dpkg-dev file \
            clang-format clang-tidy

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# The C++ files the house style covers.
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: run test deps build build-san install format lint clean

run: build
	./$(BUILD)/astorama

test: build build-san
	ctest --preset default
	ctest --preset san

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default

# DESTDIR stages the files below another root, as packagers do.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# Second build with clang, AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer.
build-san: deps
	cmake --preset san
	cmake --build --preset san

# Formats every C++ file as .clang-format says; the test "format" checks it.
format: deps
	clang-format -i $(SOURCES)

# clang-tidy on the sources with the compile commands of the default build, as the test "lint" does.
lint: build
	ctest --preset default -R '^lint$$'


clean:
	rm -rf $(BUILD) $(SAN_BUILD)
