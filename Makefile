# Front door for a fresh Debian 12 machine: `make run` and `make test`.
BUILD     := build
SAN_BUILD := build-san
PREFIX    := /usr/local
WEB_BUILD := build-web
WEB_OBJ   := build-web-obj

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev \
            fonts-liberation fonts-dejavu-core fonts-urw-base35 \
            xvfb xauth xdotool xclip x11-utils imagemagick \
            desktop-file-utils appstream lintian groff-base man-db dpkg-dev file \
            clang-format clang-tidy

# The browser edition and its tests; npm comes with nodejs from some sources, so it is
# installed only when the command is missing.
WEB_PACKAGES := emscripten chromium nodejs
# emcc runs its helpers with Debian's node modules.
WEB_ENV := NODE_PATH=/usr/share/nodejs

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# The C++ files the house style covers.
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: run test deps build build-san install format lint clean web web-build web-deps

run: build
	./$(BUILD)/astorama

test: build build-san web-build
	ctest --preset default
	ctest --preset san
	$(WEB_ENV) ASTORAMA_WEB=$(CURDIR)/$(WEB_BUILD) node --test tests/web/seite_test.mjs tests/web/erklaerung_test.mjs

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


web-deps:
	@missing=""; \
	for p in $(WEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	    npm ci --no-audit --no-fund; \
	fi

# The page in build-web/: index.html with its module, the .wasm beside it, and
# astorama.html with everything inside for file://.
web-build: deps web-deps
	$(WEB_ENV) emcmake cmake -S web -B $(WEB_OBJ) -G Ninja
	$(WEB_ENV) cmake --build $(WEB_OBJ)

# Serves the page on http://127.0.0.1:8080/ until stopped.
web: web-build
	python3 -m http.server 8080 --bind 127.0.0.1 --directory $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD) $(WEB_OBJ)
