# The editors' artwork, drawn at build time by editor_artwork_generator (src/artwork).
#
# jrq_add_editor_artwork(<module target> <orvalon2|orvalon|pimlet>)
#   Embeds every bitmap of that deliverable's editor in the module with jrq_add_resources:
#   numeric ids for the bitmaps, the name for the one PNG found by name. The pictures are
#   drawn into ${CMAKE_BINARY_DIR}/resources/<deliverable>/ by the target
#   editor_artwork_<deliverable>; in a cross-build the generator is compiled and run on the
#   build machine.

set(JRQ_EDITOR_ARTWORK_DIR ${CMAKE_BINARY_DIR}/resources CACHE INTERNAL "")

# The files of each deliverable. The generator is given this list and fails when it draws a
# different set, so a picture can neither go missing nor be drawn for nothing.
function(jrq_editor_artwork_files deliverable out_var)
  set(preset_bar 19899 19990 19991 19992 19993 19994 19995 19996 19997 19998 19999)
  set(orvalon_common 19002 19003 19004 19005 19006 19008 19009 19010 19012 19013 19015
                     19016 19017 19021 19024 19026 19032 19033 19035 19036 19037)
  if(deliverable STREQUAL "orvalon2")
    set(ids 19000 19014 19034 ${orvalon_common})
  elseif(deliverable STREQUAL "orvalon")
    set(ids 19100 19114 ${orvalon_common})
  elseif(deliverable STREQUAL "pimlet")
    set(ids 19100 19002 19005 19006 19007 19008 19009 19011 19013 19014 19016 19017 19021
            19022 19024 19026 19028 19032)
    set(extra bmp19029.png)
  else()
    message(FATAL_ERROR "jrq_editor_artwork_files: unknown deliverable '${deliverable}'")
  endif()
  set(files "")
  foreach(id ${ids} ${preset_bar})
    list(APPEND files ${id}.png)
  endforeach()
  list(APPEND files ${extra})
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Defines the target editor_artwork_<deliverable> that draws the deliverable's pictures with
# the given generator (an executable path; generator_target is what builds it).
function(jrq_editor_artwork_target deliverable generator generator_target)
  jrq_editor_artwork_files(${deliverable} files)
  set(dir ${JRQ_EDITOR_ARTWORK_DIR}/${deliverable})
  list(TRANSFORM files PREPEND ${dir}/ OUTPUT_VARIABLE outputs)
  jrq_editor_artwork_files(${deliverable} names)
  add_custom_command(
    OUTPUT ${outputs} ${dir}/contact-sheet.png ${dir}/contact-sheet-200.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    # fontconfig keeps its configuration until exit, which a sanitizer build would report as
    # a leak of this build tool.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${generator} ${deliverable} ${dir} --contact-sheet ${dir}/contact-sheet.png
            --expect ${names}
    DEPENDS ${generator_target}
    COMMENT "Drawing the editor artwork of ${deliverable}"
    VERBATIM)
  add_custom_target(editor_artwork_${deliverable} DEPENDS ${outputs})
endfunction()

function(jrq_add_editor_artwork target deliverable)
  if(NOT TARGET editor_artwork_${deliverable})
    message(STATUS "No artwork generator: ${target} carries no editor pictures")
    return()
  endif()
  jrq_editor_artwork_files(${deliverable} files)
  set(resources "")
  foreach(file ${files})
    string(REGEX REPLACE "^([0-9]+)\\.png$" "\\1" key ${file})
    list(APPEND resources "${key}=${JRQ_EDITOR_ARTWORK_DIR}/${deliverable}/${file}")
  endforeach()
  jrq_add_resources(${target} DEPENDS editor_artwork_${deliverable} RESOURCES ${resources})
endfunction()
