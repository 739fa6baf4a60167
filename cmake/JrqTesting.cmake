# GoogleTest: Debian's prebuilt library on Linux; built from Debian's sources
# (/usr/src/googletest) when cross-building for Windows.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(JRQ_GTEST_LIBS GTest::gtest GTest::gtest_main)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
  set(JRQ_GTEST_LIBS GTest::gtest GTest::gtest_main)
endif()
include(GoogleTest)

# Names the tests of this build apart when several builds are run together.
set(JRQ_TEST_PREFIX "" CACHE STRING "Prefix of every test name of this build")

# jrq_add_test(<target> SOURCES <files...> LIBRARIES <libs...> [HOSTS_FOREIGN_PLUGINS]
#               [SINGLE_ENTRY] [PROPERTIES <test properties...>])
# One test executable. On Linux each test case becomes its own CTest entry; under wine, or
# with SINGLE_ENTRY (a suite whose set-up is shared and costly), the executable runs as one
# entry, which CTest reports as skipped when the suite skips. PROPERTIES go to every entry.
function(jrq_add_test target)
  cmake_parse_arguments(ARG "HOSTS_FOREIGN_PLUGINS;SINGLE_ENTRY" "" "SOURCES;LIBRARIES;PROPERTIES"
                        ${ARGN})
  # Plug-ins that are not ours (Debian's LSP plug-ins) keep memory until the process ends,
  # which LeakSanitizer reports; the sanitizers' other checks stay on for those tests.
  set(environment "")
  if(JRQ_SANITIZE AND ARG_HOSTS_FOREIGN_PLUGINS)
    set(environment ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY JRQ_CHECK_PROGRAMS ${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${JRQ_GTEST_LIBS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${JRQ_TEST_PREFIX}${target} COMMAND ${target})
    set_tests_properties(${JRQ_TEST_PREFIX}${target} PROPERTIES
      # A throwaway prefix per build; mono and gecko are not needed by any test.
      ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml="
      RESOURCE_LOCK wine_registry  # the suites share the registry of one prefix
      TIMEOUT 600
      ${ARG_PROPERTIES})
  elseif(ARG_SINGLE_ENTRY)
    add_test(NAME ${JRQ_TEST_PREFIX}${target} COMMAND ${target})
    set_tests_properties(${JRQ_TEST_PREFIX}${target} PROPERTIES
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" ${environment} ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${target} TEST_PREFIX ${JRQ_TEST_PREFIX} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ${environment} ${ARG_PROPERTIES})
  endif()
endfunction()
