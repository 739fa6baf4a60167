# cmake -DDIR=<folder with one zip> -DTOP=<its top folder> -P CheckZip.cmake
# The Windows zip holds exactly the plug-ins, jrq-render.exe, the README and the text on
# where to copy the DLLs, under one top folder.
file(GLOB zips ${DIR}/*.zip)
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zip in ${DIR}, found '${zips}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zips} OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${zips}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
set(files "")
foreach(entry ${entries})
  if(NOT entry MATCHES "/$")  # folders end with a slash
    list(APPEND files ${entry})
  endif()
endforeach()
list(SORT files)
set(expected
  ${TOP}/INSTALL-Windows.txt
  ${TOP}/bin/jrq-render.exe
  ${TOP}/lib/vst/JRQ_Orvalon.dll
  ${TOP}/lib/vst/JRQ_Orvalon2.dll
  ${TOP}/lib/vst/JRQ_Pimlet.dll
  ${TOP}/share/doc/jrq-plugins/README.md)
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "${zips} holds\n  ${files}\nexpected\n  ${expected}")
endif()
message(STATUS "${zips}: ${files}")
