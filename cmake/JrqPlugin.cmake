# jrq_add_plugin(<target> OUTPUT_NAME <file name> SOURCES <files...> LIBRARIES <libs...>
#                [OUTPUT_DIRECTORY <dir>])
#
# Builds one VST 2.4 plug-in module. The entry point is compiled into the module itself
# (a static library would drop an object that nothing inside references), and only the
# two entry names are exported: VSTPluginMain and main.
function(jrq_add_plugin target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;OUTPUT_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${JRQ_PLUGIN_OUTPUT_DIRECTORY})
  endif()
  add_library(${target} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/src/shell/PluginEntry.cpp)
  target_link_libraries(${target} PRIVATE shell ${ARG_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${ARG_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
    RUNTIME_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  if(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/shell/exports.def)
  else()
    jrq_limit_exports(${target} ${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map)
  endif()
endfunction()

# jrq_limit_exports(<module target> <version script>)
#
# Links a Linux module with every symbol resolved and, in the shipped builds, shows the host
# only the names the version script lists. The sanitizers' module constructors and
# destructors find each other through symbols the version script would hide (a sanitizer
# build then reports its own bookkeeping as leaked when a host unloads the module), so only
# the shipped builds use it.
function(jrq_limit_exports target version_script)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  if(NOT JRQ_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--version-script=${version_script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${version_script})
  endif()
endfunction()
