# Front door for a fresh Debian 12 machine: `make run` and `make test`.
BUILD     := build
SAN_BUILD := build-san
GENERATOR := Ninja
PREFIX    := /usr/local

PACKAGES := cmake ninja-build g++ clang libclang-rt-14-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev \
            fonts-liberation fonts-dejavu-core fonts-urw-base35 \
            xvfb xauth xdotool xclip x11-utils imagemagick \
            desktop-file-utils appstream lintian groff-base man-db dpkg-dev file

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test deps build build-san install clean

run: build
	./$(BUILD)/astorama

test: build build-san
	ctest --test-dir $(BUILD) --output-on-failure
	ctest --test-dir $(SAN_BUILD) --output-on-failure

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
	cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

# DESTDIR stages the files below another root, as packagers do.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# Second build with clang, AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzer.
build-san: deps
	cmake -S . -B $(SAN_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_COMPILER=clang++ -DASTORAMA_SANITIZE=ON -DASTORAMA_FUZZ=ON
	cmake --build $(SAN_BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
