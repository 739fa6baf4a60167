# jrq_add_lv2_plugin(<target> BUNDLE <name> KEY <plug-in> SOURCES <files...>
#                    LIBRARIES <libs...>)
#
# Builds one LV2 bundle, ${JRQ_LV2_OUTPUT_DIRECTORY}/<name>.lv2: the module <name>.so made of
# the deliverable's own module source (the same effect as its VST 2.4 module) with the LV2
# entry point in place of the VST one, and the Turtle files. jrq-lv2-describe writes those,
# and the source with the adapter's port rules, from the engine's tables at build time.
# Only lv2_descriptor and lv2ui_descriptor (the editor) are exported.
set(JRQ_LV2_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lv2)

function(jrq_add_lv2_plugin target)
  cmake_parse_arguments(ARG "" "BUNDLE;KEY" "SOURCES;LIBRARIES" ${ARGN})
  set(bundle ${JRQ_LV2_OUTPUT_DIRECTORY}/${ARG_BUNDLE}.lv2)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/lv2/${ARG_BUNDLE}Description.cpp)
  set(turtle ${bundle}/manifest.ttl ${bundle}/${ARG_BUNDLE}.ttl ${bundle}/presets.ttl)
  add_custom_command(
    OUTPUT ${generated} ${turtle}
    COMMAND jrq-lv2-describe ${ARG_KEY} ${bundle} ${generated}
    DEPENDS jrq-lv2-describe
    COMMENT "Describing ${ARG_BUNDLE}.lv2"
    VERBATIM)
  add_library(${target} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/src/lv2/Lv2Entry.cpp
              ${PROJECT_SOURCE_DIR}/src/lv2/Lv2UiEntry.cpp
              ${generated} ${turtle})
  target_link_libraries(${target} PRIVATE lv2_adapter ${ARG_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${ARG_BUNDLE}
    LIBRARY_OUTPUT_DIRECTORY ${bundle})
  jrq_limit_exports(${target} ${PROJECT_SOURCE_DIR}/cmake/lv2-exports.map)
endfunction()
