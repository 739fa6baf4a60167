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

# The 64-bit Windows build's tests also pack and run the 32-bit build's programs beside its
# own (the zip users install, settings shared between the two): the 32-bit build tree.
set(JRQ_WINDOWS_32BIT_BUILD "" CACHE PATH
  "The 32-bit Windows build tree that the 64-bit Windows build's tests use beside their own")

# jrq_run_under_wine(<test> <prefix folder>)
# A test of the cross-build that runs Windows programs under wine (through the emulator,
# cmake/run-under-wine.sh for the 32-bit build, wine64 for the 64-bit one): its own
# throwaway prefix (mono and gecko are not needed by any test), and reported skipped, not
# failed, where the wrapper finds that the machine runs no 32-bit programs. The 32-bit
# build's prefixes are 32-bit Windows, as on a machine with 32-bit wine alone.
function(jrq_run_under_wine test prefix)
  set(environment "WINEPREFIX=${prefix};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    string(APPEND environment ";WINEARCH=win32")
  endif()
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${environment}"
    SKIP_REGULAR_EXPRESSION "this machine runs no 32-bit x86 programs")
endfunction()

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
    jrq_run_under_wine(${JRQ_TEST_PREFIX}${target} ${CMAKE_BINARY_DIR}/wineprefix)
    set_tests_properties(${JRQ_TEST_PREFIX}${target} PROPERTIES
      RESOURCE_LOCK ${JRQ_TEST_PREFIX}wine_registry  # the suites share one prefix's registry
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

# jrq_add_window_test(<target> SOURCES <files...> [LIBRARIES <libs...>]
#                     [INCLUDE_DIRECTORIES <dirs...>] [PLUGINS <MACRO>=<plug-in target>...])
# A test executable that opens real windows, run as one CTest entry inside a virtual X
# server (one server for the whole executable): on Linux against X11 (with XTest for the
# input), in a cross-build under wine. It finds its screenshot folder in JRQ_SCREENSHOT_DIR
# and each plug-in's module path in the macro named for it; the plug-ins are built first.
function(jrq_add_window_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;INCLUDE_DIRECTORIES;PLUGINS" ${ARGN})
  set(screenshots ${CMAKE_BINARY_DIR}/tests/screenshots)
  file(MAKE_DIRECTORY ${screenshots})
  # Wine sees the build machine's files under Z:.
  if(CMAKE_CROSSCOMPILING)
    set(drive "Z:")
    set(wide "L")
  else()
    set(drive "")
    set(wide "")
  endif()
  set(definitions "JRQ_SCREENSHOT_DIR=${wide}\"${drive}${screenshots}\"")
  set(plugins "")
  foreach(plugin ${ARG_PLUGINS})
    string(REPLACE "=" ";" pair ${plugin})
    list(GET pair 0 macro)
    list(GET pair 1 plugin_target)
    list(APPEND definitions "${macro}=\"${drive}$<TARGET_FILE:${plugin_target}>\"")
    list(APPEND plugins ${plugin_target})
  endforeach()
  if(CMAKE_CROSSCOMPILING)
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${JRQ_GTEST_LIBS})
  else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(XTEST REQUIRED IMPORTED_TARGET xtst x11)
    add_executable(${target} ${ARG_SOURCES}
                   ${PROJECT_SOURCE_DIR}/tests/gui/X11SanitizerSuppressions.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} PkgConfig::XTEST ${JRQ_GTEST_LIBS})
  endif()
  target_include_directories(${target} PRIVATE ${ARG_INCLUDE_DIRECTORIES})
  target_compile_definitions(${target} PRIVATE ${definitions})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(plugins)
    add_dependencies(${target} ${plugins})
  endif()

  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message(WARNING "xvfb-run not found: the window test ${target} is not run")
    return()
  endif()
  set(test ${JRQ_TEST_PREFIX}${target})
  # -noreset: Xvfb would otherwise reset when its last client goes (between two test cases,
  # or when a host the test started quits), and a test connecting during the reset finds no
  # display.
  if(CMAKE_CROSSCOMPILING)
    # The display stays up until wineserver has ended; the window tests share a wine prefix
    # of their own.
    add_test(NAME ${test}
      COMMAND ${XVFB_RUN} -a -s "-screen 0 2048x1536x24 -noreset"
              sh -c "\"$0\" \"$1\"; status=$?; wineserver -w; exit $status"
              ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>)
    jrq_run_under_wine(${test} ${CMAKE_BINARY_DIR}/wineprefix-x11)
    set_tests_properties(${test} PROPERTIES TIMEOUT 600)
  else()
    add_test(NAME ${test}
      COMMAND ${XVFB_RUN} -a -s "-screen 0 2048x1536x24 -noreset" $<TARGET_FILE:${target}>)
    set_tests_properties(${test} PROPERTIES TIMEOUT 300)
    if(JRQ_SANITIZE)
      # Full stacks through cairo (built without frame pointers), so the leak exception
      # for the window's paint can see where an allocation came from.
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=fast_unwind_on_malloc=0")
    endif()
  endif()
  # xvfb-run -a picks a free display number with a race: two servers started at the same
  # moment may pick the same one, so the window tests of several builds take turns.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK xvfb_server)
endfunction()
