# Front door for a fresh Debian 12 machine: `make run` and `make test`.
BUILD     := build
SAN_BUILD := build-san
PREFIX    := /usr/local
WEB_BUILD := build-web
DEB_BUILD := build-deb
# Where `make web` serves the page: `make web PORT=8000 ADDRESS=0.0.0.0`.
PORT      := 8080
ADDRESS   := 127.0.0.1

# What building and running the program needs (`make run`, `make install`); Qt's Gui
# looks for libxkbcommon's headers when it is configured; libqrencode (found by pkg-config)
# draws a worksheet's QR code; man-db for `man astorama`.
PACKAGES := cmake ninja-build g++ pkg-config \
            qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libxkbcommon-dev libqrencode-dev \
            fonts-liberation fonts-dejavu-core man-db
# What the Debian package needs besides (`make deb`): dpkg-shlibdeps, which finds the Qt
# libraries for Depends, and file, with which CPack tells programs from data.
DEB_PACKAGES := dpkg-dev file
# What the tests need besides (`make test`): the second compiler and its sanitizers,
# the test libraries, an X server and its tools, the package checks, the linters,
# poppler's pdftotext and pdftoppm, which read a worksheet back, and zbar's zbarimg, which
# reads its QR code.
TEST_PACKAGES := clang libclang-rt-14-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-urw-base35 \
            xvfb xauth xdotool xclip x11-utils imagemagick weston qt6-wayland wl-clipboard \
            at-spi2-core dbus-x11 python3-gi gir1.2-atspi-2.0 \
            desktop-file-utils appstream lintian groff-base $(DEB_PACKAGES) debootstrap \
            clang-format clang-tidy poppler-utils zbar-tools

# The browser edition: building and serving it needs Debian's emscripten and Python alone;
# its tests also Chromium and node with the npm packages of package-lock.json (npm comes
# with nodejs from some sources, so it is installed only when the command is missing).
WEB_PACKAGES := cmake ninja-build emscripten python3 terser
WEB_TEST_PACKAGES := chromium nodejs
# emcc runs its helpers with Debian's node modules (the preset web sets the same).
WEB_ENV := NODE_PATH=/usr/share/nodejs

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# The C++ files the house style covers, and the JavaScript files (as the test js_format has them).
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)
JS_SOURCES = web/*.js tests/web/*.mjs eslint.config.js

.PHONY: run test deps test-deps build build-tests build-san install deb format lint clean web web-build web-deps \
        web-test-deps

run: build
	./$(BUILD)/astorama

# The page's tests compare with the native program's traces: ASTORAMA_PROGRAMM makes a
# missing one a failure, not a skipped case.
test: build-tests build-san web-build
	ctest --preset default
	ctest --preset san
	$(WEB_ENV) ASTORAMA_WEB=$(CURDIR)/$(WEB_BUILD) ASTORAMA_PROGRAMM=$(CURDIR)/$(BUILD)/astorama node --test tests/web/

# Installs the Debian packages of $(1) that are missing.
define installiere
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call installiere,$(PACKAGES))

test-deps: deps
	$(call installiere,$(TEST_PACKAGES))

# A first build leaves the tests out, so that it needs only what `make run` installs;
# a build that has them keeps them.
build: deps
	cmake --preset default $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build --preset default

build-tests: test-deps web-test-deps
	cmake --preset default -DBUILD_TESTING=ON
	cmake --build --preset default

# DESTDIR stages the files below another root, as packagers do; that needs no sudo.
install: build
	$(if $(DESTDIR),,$(SUDO)) env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built as the user in a folder of its own (a `sudo make install` leaves
# root's files in $(BUILD)); it fails rather than write a package without the Qt libraries
# in its Depends.
deb: deps
	$(call installiere,$(DEB_PACKAGES))
	rm -rf $(DEB_BUILD)
	cmake --preset default -B $(DEB_BUILD) -DBUILD_TESTING=OFF
	cmake --build $(DEB_BUILD)
	cd $(DEB_BUILD) && cpack -G DEB
	@dpkg-deb --field $(DEB_BUILD)/astorama_*.deb Depends | grep -q libqt6widgets6 || \
	    { echo "The package's Depends lack the Qt libraries (dpkg-shlibdeps missing?)"; exit 1; }
	@echo "Package: $$(ls $(DEB_BUILD)/astorama_*.deb)"

# Second build with clang, AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer.
build-san: test-deps web-test-deps
	cmake --preset san
	cmake --build --preset san

# Formats every C++ file as .clang-format says and the page's JavaScript as .prettierrc
# says; the tests "format" and "js_format" check them.
format: test-deps web-test-deps
	clang-format -i $(SOURCES)
	node node_modules/prettier/bin/prettier.cjs --write $(JS_SOURCES)

# clang-tidy on the sources with the compile commands of the default build, as the test
# "lint" does, and ESLint on the page's JavaScript, as "js_lint" does.
lint: build-tests
	ctest --preset default -R '^(lint|js_lint)$$'


web-deps:
	$(call installiere,$(WEB_PACKAGES))

web-test-deps: web-deps
	$(call installiere,$(WEB_TEST_PACKAGES) $(shell command -v npm >/dev/null 2>&1 || echo npm))
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	    npm ci --no-audit --no-fund; \
	fi

# The page in build-web/: index.html with its module, the .wasm beside it, and
# astorama.html with everything inside for file://. The preset brings emscripten's
# toolchain and its environment.
web-build: web-deps
	cmake --preset web
	cmake --build --preset web

# Serves the page on http://$(ADDRESS):$(PORT)/ until stopped, with Cache-Control: no-cache,
# so that a new build reaches the browser and the page's service worker.
web: web-build
	python3 web/bediene.py --port $(PORT) --address $(ADDRESS) $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD) $(DEB_BUILD)
