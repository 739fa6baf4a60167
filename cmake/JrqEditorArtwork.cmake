# The editors' artwork, drawn at build time by editor_artwork_generator (src/artwork).
#
# jrq_add_editor_artwork(<module target> <orvalon2|orvalon|pimlet>)
#   Embeds every bitmap of that deliverable's editor in the module, at every scale, as the
#   banded pictures of the object library editor_pictures_<deliverable> (jrq_add_resources:
#   numeric ids for the bitmaps, the name for the one picture found by name). The pictures
#   are drawn into ${CMAKE_BINARY_DIR}/resources/<deliverable>/ by the target
#   editor_artwork_<deliverable>: the PNGs at 100 % (tests, contact sheets, previews) and
#   "<id>@<percent>.jrqpic" at each scale; in a cross-build the generator is compiled and run
#   on the build machine.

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

# The scales the editors are drawn at, in percent (ArtworkCatalog::kScales).
set(JRQ_EDITOR_SCALES 100 125 150 175 200 CACHE INTERNAL "")

# The banded pictures of each file at each scale, as <key>@<percent>=<file> (a numbered
# file's key is its id, the other's its file name).
function(jrq_editor_picture_entries deliverable out_var)
  jrq_editor_artwork_files(${deliverable} files)
  set(dir ${JRQ_EDITOR_ARTWORK_DIR}/${deliverable})
  set(entries "")
  foreach(file ${files})
    string(REGEX REPLACE "^([0-9]+)\\.png$" "\\1" key ${file})
    string(REGEX REPLACE "\\.png$" "" stem ${file})
    foreach(percent ${JRQ_EDITOR_SCALES})
      list(APPEND entries "${key}@${percent}=${dir}/${stem}@${percent}.jrqpic")
    endforeach()
  endforeach()
  set(${out_var} ${entries} PARENT_SCOPE)
endfunction()

# Defines the target editor_artwork_<deliverable> that draws the deliverable's pictures with
# the given generator (an executable path; generator_target is what builds it). Each scale
# is drawn by a process of its own, so the build runs them side by side.
function(jrq_editor_artwork_target deliverable generator generator_target)
  jrq_editor_artwork_files(${deliverable} names)
  set(dir ${JRQ_EDITOR_ARTWORK_DIR}/${deliverable})
  list(TRANSFORM names PREPEND ${dir}/ OUTPUT_VARIABLE pngs)
  jrq_editor_picture_entries(${deliverable} entries)
  set(all_outputs ${pngs} ${dir}/contact-sheet.png ${dir}/contact-sheet-200.png)
  foreach(percent ${JRQ_EDITOR_SCALES})
    set(outputs "")
    foreach(entry ${entries})
      if(entry MATCHES "@${percent}=(.+)$")
        list(APPEND outputs ${CMAKE_MATCH_1})
      endif()
    endforeach()
    if(percent EQUAL 100)
      # 100 %: the PNGs and the contact sheets too, and the check of the file list.
      list(APPEND outputs ${pngs} ${dir}/contact-sheet.png ${dir}/contact-sheet-200.png)
      set(arguments --contact-sheet ${dir}/contact-sheet.png --expect ${names})
    else()
      math(EXPR whole "${percent} / 100")
      math(EXPR fraction "${percent} % 100")
      set(arguments --scale ${whole}.${fraction} --no-png)
    endif()
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      # fontconfig keeps its configuration until exit, which a sanitizer build would report
      # as a leak of this build tool.
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${generator} ${deliverable} ${dir} --banded ${arguments}
      DEPENDS ${generator_target}
      COMMENT "Drawing the editor artwork of ${deliverable} at ${percent} %"
      VERBATIM)
    list(APPEND all_outputs ${outputs})
  endforeach()
  list(REMOVE_DUPLICATES all_outputs)
  add_custom_target(editor_artwork_${deliverable} DEPENDS ${all_outputs})
endfunction()

function(jrq_add_editor_artwork target deliverable)
  if(NOT TARGET editor_artwork_${deliverable})
    message(STATUS "No artwork generator: ${target} carries no editor pictures")
    return()
  endif()
  # One object library per deliverable, linked into each of its modules (VST 2.4, LV2).
  set(pictures editor_pictures_${deliverable})
  if(NOT TARGET ${pictures})
    add_library(${pictures} OBJECT)
    if(NOT WIN32)
      target_link_libraries(${pictures} PRIVATE gui_cairo)
    endif()
    jrq_editor_picture_entries(${deliverable} entries)
    jrq_add_resources(${pictures} DEPENDS editor_artwork_${deliverable} PICTURES ${entries})
  endif()
  target_link_libraries(${target} PRIVATE ${pictures})
endfunction()
