# cmake -DDIR=<folder with one zip> -DTOP=<its top folder> -P CheckZip.cmake
# The Windows zip holds, under one top folder, the text on which DLLs a host takes, the
# README, and two folders with the three plug-ins and jrq-render.exe each: the 64-bit ones
# built for x86-64, the 32-bit ones for i386, as their PE headers say.
file(GLOB zips ${DIR}/*.zip)
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zip in ${DIR}, found '${zips}'")
endif()
set(unpacked ${DIR}/unpacked)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${unpacked}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${zips}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${unpacked} ${unpacked}/*)
list(SORT files)
set(expected ${TOP}/INSTALL-Windows.txt ${TOP}/README.md)
foreach(folder "VST2 64-bit" "VST2 32-bit")
  foreach(file JRQ_Orvalon.dll JRQ_Orvalon2.dll JRQ_Pimlet.dll jrq-render.exe)
    list(APPEND expected "${TOP}/${folder}/${file}")
  endforeach()
endforeach()
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "${zips} holds\n  ${files}\nexpected\n  ${expected}")
endif()

# pe_machine(<file> <result>): the Machine field of a PE file's COFF header, in hex. The
# DOS header's last field (offset 0x3c) holds the offset of the "PE\0\0" signature, which
# the 16-bit Machine field follows.
function(pe_machine file result)
  file(READ ${file} pe_offset_bytes OFFSET 60 LIMIT 4 HEX)
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" pe_offset_hex ${pe_offset_bytes})
  math(EXPR pe_offset "0x${pe_offset_hex}")
  file(READ ${file} header OFFSET ${pe_offset} LIMIT 6 HEX)
  if(NOT header MATCHES "^50450000")
    message(FATAL_ERROR "${file} is not a PE file")
  endif()
  string(SUBSTRING ${header} 8 4 machine_bytes)
  string(REGEX REPLACE "(..)(..)" "\\2\\1" machine ${machine_bytes})
  set(${result} ${machine} PARENT_SCOPE)
endfunction()

# 8664: x86-64; 014c: i386.
foreach(folder_and_machine "VST2 64-bit=8664" "VST2 32-bit=014c")
  string(REPLACE "=" ";" pair "${folder_and_machine}")
  list(GET pair 0 folder)
  list(GET pair 1 wanted)
  foreach(file JRQ_Orvalon.dll JRQ_Orvalon2.dll JRQ_Pimlet.dll jrq-render.exe)
    pe_machine("${unpacked}/${TOP}/${folder}/${file}" machine)
    if(NOT machine STREQUAL wanted)
      message(FATAL_ERROR "${folder}/${file} is built for machine ${machine}, expected ${wanted}")
    endif()
  endforeach()
endforeach()
message(STATUS "${zips}: ${files}")
