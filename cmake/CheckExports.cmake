# cmake -DTOOL=<nm or objdump> -DMODULE=<plug-in file> -DKIND=<elf|pe> [-DEXPECTED=<names>]
#       -P CheckExports.cmake
# Fails unless the module exports exactly the entry names EXPECTED (a sorted list), by
# default the two of a VST 2.4 module, VSTPluginMain and main.
if(NOT DEFINED EXPECTED)
  set(EXPECTED "VSTPluginMain;main")
endif()
execute_process(COMMAND ${TOOL} ${ARGS} ${MODULE} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TOOL} could not read ${MODULE}")
endif()
if(KIND STREQUAL "pe")
  # objdump -p lists the export names as "[index] name" rows below this heading, up to the
  # next empty line.
  string(FIND "${listing}" "[Ordinal/Name Pointer] Table" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${MODULE} has no export table")
  endif()
  string(SUBSTRING "${listing}" ${start} -1 listing)
  string(FIND "${listing}" "\n\n" end)
  string(SUBSTRING "${listing}" 0 ${end} listing)
  string(REGEX MATCHALL "\\[ *[0-9]+\\] +[A-Za-z_][A-Za-z0-9_@]*" rows "${listing}")
  set(names "")
  foreach(row ${rows})
    string(REGEX REPLACE "\\[ *[0-9]+\\] +" "" name "${row}")
    list(APPEND names ${name})
  endforeach()
else()
  # nm -D --defined-only lists "address type name": every defined symbol counts, data and
  # weak ones too.
  string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" rows "${listing}")
  set(names "")
  foreach(row ${rows})
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${row}")
    list(APPEND names ${name})
  endforeach()
endif()
list(SORT names)
if(NOT names STREQUAL EXPECTED)
  message(FATAL_ERROR "${MODULE} exports '${names}', expected exactly '${EXPECTED}'")
endif()
message(STATUS "${MODULE} exports ${names}")
