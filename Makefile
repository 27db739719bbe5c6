# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake. `make run` and `make test` do all the set-up.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test data clean test-sanitize fuzz test-valgrind FORCE

all: build

# The package check and the configure step run again only when something they depend on
# changed, so an edit-and-test loop is the build and the tests alone. The package check
# reruns whenever the package database or the list of packages changes; the configure step
# when its arguments change or the build folder is gone (CMake regenerates by itself when a
# CMakeLists.txt changes).
DEPS_STAMP      = $(BUILD)/.paquetes-instalados
CONFIGURE_ARGS  = -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
CONFIGURE_STAMP = $(BUILD)/.configurado

deps:
	scripts/install-deps
	@mkdir -p $(BUILD) && touch $(DEPS_STAMP)

$(DEPS_STAMP): scripts/install-deps $(wildcard /var/lib/dpkg/status)
	scripts/install-deps
	@mkdir -p $(BUILD) && touch $@

$(BUILD)/.argumentos-cmake: FORCE
	@mkdir -p $(BUILD)
	@echo '$(CONFIGURE_ARGS)' | cmp -s - $@ || echo '$(CONFIGURE_ARGS)' >$@

$(CONFIGURE_STAMP): $(DEPS_STAMP) $(BUILD)/.argumentos-cmake $(if $(wildcard $(BUILD)/build.ninja),,FORCE)
	cmake $(CONFIGURE_ARGS)
	@touch $@

configure: $(CONFIGURE_STAMP)

build: $(CONFIGURE_STAMP)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/resultados

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Rebuilds the table generator and rewrites the committed tables in data/ with it.
data: configure
	cmake --build $(BUILD) --target generar_tablas
	$(BUILD)/bin/generar_tablas tools/generar_tablas/geografia.txt data

# Hardening. The whole suite under AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer, stopping at the first report.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: $(DEPS_STAMP)
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESULTADOS_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer targets, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# each run FUZZ_SECONDS from its committed seeds. New inputs and crashes stay in the build dir;
# replay one with $(FUZZ_BUILD)/bin/fuzz_<target> <file>, then keep it in tests/fuzz_regresion/<target>/.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= cargador numeros quitar_prefijo descifrar

fuzz: $(DEPS_STAMP)
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DRESULTADOS_FUZZ=ON -DRESULTADOS_SANITIZE=ON -DRESULTADOS_WERROR=OFF \
		-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes; \
		echo "== fuzz_$$t, $(FUZZ_SECONDS) s"; \
		$(SANITIZER_ENV) $(FUZZ_BUILD)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 \
			-print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t- \
			$$(test -f fuzz/$$t.dict && echo -dict=fuzz/$$t.dict) \
			$(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# Memcheck over the data-core tests; definite leaks and memory errors fail.
HARDENING_BUILD ?= build-hardening
VALGRIND_DIRS   ?= tests/model tests/data

test-valgrind: $(DEPS_STAMP)
	cmake -S . -B $(HARDENING_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(HARDENING_BUILD) -j $(JOBS)
	@for d in $(VALGRIND_DIRS); do \
		test -d $(HARDENING_BUILD)/$$d || continue; \
		printf '%s\n' "MemoryCheckCommand: $$(command -v valgrind)" \
			'MemoryCheckCommandOptions: --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1' \
			> $(HARDENING_BUILD)/$$d/DartConfiguration.tcl; \
		(cd $(HARDENING_BUILD)/$$d && ctest -T memcheck --output-on-failure -j $(JOBS)) || exit 1; \
	done

# Benchmarks, in a Release build of their own. `make bench` runs every operation a user waits
# on and the growth with the data size, and prints the figures table of the README;
# `make bench-startup` times the start-up against a minimal Qt window and the stock-widget floor.
BENCH_BUILD       ?= build-bench
BENCH_REPETITIONS ?= 10
BENCH_MIN_TIME    ?= 0.2
BENCH_CONFIGURE    = cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DRESULTADOS_BENCH=ON
BENCH_FLAGS        = --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_min_time=$(BENCH_MIN_TIME)

.PHONY: bench bench-startup

bench: $(DEPS_STAMP)
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench_operaciones bench_crecimiento bench_grid bench_graficos bench_mapa resultados
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bin/bench_operaciones $(BENCH_FLAGS) --tabla=$(BENCH_BUILD)/operaciones.md
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bin/bench_crecimiento $(BENCH_FLAGS) --tabla=$(BENCH_BUILD)/crecimiento.md
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bin/bench_graficos $(BENCH_FLAGS) --tabla=$(BENCH_BUILD)/graficos.md
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bin/bench_mapa $(BENCH_FLAGS) --tabla=$(BENCH_BUILD)/mapa.md
	/usr/bin/python3 bench/exportar_proceso.py $(BENCH_BUILD)/bin/resultados --tabla=$(BENCH_BUILD)/exportar.md
	@echo; cat $(BENCH_BUILD)/operaciones.md; echo; cat $(BENCH_BUILD)/crecimiento.md; echo; cat $(BENCH_BUILD)/graficos.md; echo; cat $(BENCH_BUILD)/mapa.md; echo; cat $(BENCH_BUILD)/exportar.md

bench-startup: $(DEPS_STAMP)
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target arranque_real arranque_minimo arranque_piso
	scripts/bench-startup $(BENCH_BUILD)
