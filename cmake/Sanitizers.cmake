# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The sanitizer build: AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer,
# every report fatal. Included before any target exists, so every target is instrumented.
include_guard(GLOBAL)

option(QUORVANT_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVANT_FUZZ "Build the engine's libFuzzer harness (Clang only; implies QUORVANT_SANITIZE)" OFF)

if(QUORVANT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVANT_FUZZ needs Clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(QUORVANT_SANITIZE ON CACHE BOOL "" FORCE)
  # Edge counters for libFuzzer in every target, so the engine's branches guide the search. No
  # comparison tracing: it would trace each letter comparison of the count's 20736 scorings a
  # turn and cost two thirds of the speed, and twelve letters meet often enough unaided.
  add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

if(QUORVANT_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "QUORVANT_SANITIZE needs GCC or Clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-D_GLIBCXX_ASSERTIONS -UNDEBUG)  # bounds of the containers, and every assert
  add_link_options(-fsanitize=address,undefined)

  # The options of every test CTest runs in this build, also of the scripts' child processes:
  # set in CTest's own environment, which each test inherits.
  set(QUORVANT_SANITIZER_DIR ${PROJECT_SOURCE_DIR}/tests/sanitizers)
  set(QUORVANT_ASAN_OPTIONS
    "detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
  set(QUORVANT_LSAN_OPTIONS "suppressions=${QUORVANT_SANITIZER_DIR}/lsan.supp:print_suppressions=0")
  set(QUORVANT_UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake CONTENT [[
# Written by cmake/Sanitizers.cmake: the sanitizers' options for every test of this build.
set(ENV{ASAN_OPTIONS} "@QUORVANT_ASAN_OPTIONS@")
set(ENV{LSAN_OPTIONS} "@QUORVANT_LSAN_OPTIONS@")
set(ENV{UBSAN_OPTIONS} "@QUORVANT_UBSAN_OPTIONS@")
]] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()
