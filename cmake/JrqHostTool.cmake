# jrq_add_host_tool(<name> <out_var> SOURCES <files...> [DEPENDS <files...>]
#                   PACKAGES <pkg-config modules...>)
# A program for the build machine in a cross-build (a generator of pictures that runs while
# building): compiled there with the machine's own compiler against its own libraries, found
# by pkg-config, into <name> in the current binary folder. Sets out_var to the program's path,
# which is also the name to depend on, or to "" when the machine has no compiler.
function(jrq_add_host_tool name out_var)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PACKAGES" ${ARGN})
  find_program(JRQ_HOST_CXX NAMES c++ g++)
  find_program(JRQ_HOST_PKG_CONFIG pkg-config)
  if(NOT JRQ_HOST_CXX OR NOT JRQ_HOST_PKG_CONFIG)
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(tool ${CMAKE_CURRENT_BINARY_DIR}/${name})
  string(JOIN " " packages ${ARG_PACKAGES})
  add_custom_command(
    OUTPUT ${tool}
    COMMAND sh -c "cxx=$0 include=$1 out=$2 pc=$3 packages=$4; shift 4; \"$cxx\" -std=c++20 -O1 -I\"$include\" \"$@\" -o \"$out\" $(\"$pc\" --cflags --libs $packages)"
            ${JRQ_HOST_CXX} ${PROJECT_SOURCE_DIR}/src ${tool} ${JRQ_HOST_PKG_CONFIG}
            ${packages} ${ARG_SOURCES}
    DEPENDS ${ARG_SOURCES} ${ARG_DEPENDS}
    COMMENT "Building ${name} for the build machine"
    VERBATIM)
  set(${out_var} ${tool} PARENT_SCOPE)
endfunction()
