# cmake -DBUILD64=<64-bit Windows build> -DBUILD32=<32-bit Windows build> -DOUT=<folder>
#       -P MakeWindowsZip.cmake
# Makes the one Windows package, OUT/jrq-plugins-<version>-windows.zip, from both Windows
# builds of the same sources:
#
#   jrq-plugins-<version>-windows/INSTALL-Windows.txt   which folder a host takes, and where
#   jrq-plugins-<version>-windows/README.md
#   jrq-plugins-<version>-windows/VST2 64-bit/          the three plug-ins and jrq-render.exe
#   jrq-plugins-<version>-windows/VST2 32-bit/          the same, for 32-bit hosts
#
# Each build is installed (`cmake --install`, as a user would) into a staging folder, and
# its plug-ins and tool are taken from there, so the zip holds exactly what an install of
# that build holds. The version is the 64-bit build's project version.
foreach(variable BUILD64 BUILD32 OUT)
  if(NOT ${variable})
    message(FATAL_ERROR "MakeWindowsZip.cmake needs -D${variable}=...")
  endif()
endforeach()

# read_cache_entry(<build> <name> <result>): one value of a build tree's CMakeCache.txt.
function(read_cache_entry build name result)
  file(STRINGS ${build}/CMakeCache.txt lines REGEX "^${name}:[A-Z]+=")
  if(NOT lines)
    message(FATAL_ERROR "${build} is not a configured build tree (no ${name})")
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "^${name}:[A-Z]+=" "" value "${line}")
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

get_filename_component(OUT ${OUT} ABSOLUTE)
read_cache_entry(${BUILD64} CMAKE_PROJECT_VERSION version)
set(top jrq-plugins-${version}-windows)
set(staging ${OUT}/staging)
file(REMOVE_RECURSE ${staging})
file(REMOVE ${OUT}/${top}.zip)

# stage_build(<build> <folder name>): the build's plug-ins and jrq-render.exe in one folder.
function(stage_build build folder)
  set(prefix "${staging}/install-${folder}")
  # Checked before anything is installed: an absolute folder would be written to as it is.
  read_cache_entry(${build} JRQ_VST_INSTALL_DIR vst_dir)
  if(IS_ABSOLUTE "${vst_dir}")
    message(FATAL_ERROR "${build} installs its plug-ins to the absolute folder ${vst_dir}; "
                        "package it with a relative JRQ_VST_INSTALL_DIR")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix "${prefix}"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install ${build} failed: ${status}")
  endif()
  file(GLOB plugins "${prefix}/${vst_dir}/*.dll")
  list(LENGTH plugins count)
  if(NOT count EQUAL 3 OR NOT EXISTS "${prefix}/bin/jrq-render.exe")
    message(FATAL_ERROR "${build} installed '${plugins}' and no jrq-render.exe, "
                        "expected three plug-ins and the tool")
  endif()
  file(COPY ${plugins} "${prefix}/bin/jrq-render.exe" DESTINATION "${staging}/${top}/${folder}")
endfunction()

stage_build(${BUILD64} "VST2 64-bit")
stage_build(${BUILD32} "VST2 32-bit")
# The texts are the same in both installs.
file(COPY "${staging}/install-VST2 64-bit/INSTALL-Windows.txt"
          "${staging}/install-VST2 64-bit/share/doc/jrq-plugins/README.md"
     DESTINATION ${staging}/${top})

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${top}.zip --format=zip ${top}
                WORKING_DIRECTORY ${staging} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not write ${OUT}/${top}.zip: ${status}")
endif()
file(REMOVE_RECURSE ${staging})
message(STATUS "made ${OUT}/${top}.zip")
