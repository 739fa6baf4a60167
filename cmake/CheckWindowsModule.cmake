# cmake -DOBJDUMP=<mingw objdump> -DMODULE=<dll or exe> -P CheckWindowsModule.cmake
# Fails unless a Windows module we ship runs on any Windows with any x86 processor that has
# SSE2:
#   - it imports DLLs that come with Windows only (the C and C++ runtimes are linked in, so
#     no mingw DLL such as libstdc++-6.dll or libwinpthread-1.dll has to travel with it);
#   - it holds no AVX instruction (VEX or EVEX encoded, on xmm, ymm or zmm registers), which
#     a processor without AVX would fault on.
cmake_minimum_required(VERSION 3.25)
set(system_dlls
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll
  msvcrt.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll
  version.dll winmm.dll)

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} could not read ${MODULE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" rows "${headers}")
set(imports "")
foreach(row ${rows})
  string(REGEX REPLACE "^DLL Name: " "" dll "${row}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  list(APPEND imports ${dll})
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "${MODULE} imports ${dll}, which does not come with Windows")
  endif()
endforeach()
if(NOT imports)
  message(FATAL_ERROR "${MODULE} has no import table")
endif()

# The disassembly is large; grep keeps the first few AVX instructions, and finds none in a
# module without them (its status 1).
execute_process(
  COMMAND ${OBJDUMP} -d --no-show-raw-insn ${MODULE}
  COMMAND grep -E -m 5 "[[:space:]]v[a-z0-9]+[[:space:]]+[^#]*%[xyz]mm"
  OUTPUT_VARIABLE avx RESULTS_VARIABLE statuses)
list(GET statuses 0 disassembled)
if(NOT disassembled EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not disassemble ${MODULE}")
endif()
if(NOT avx STREQUAL "")
  message(FATAL_ERROR "${MODULE} holds AVX instructions:\n${avx}")
endif()
message(STATUS "${MODULE} imports ${imports} and holds no AVX instruction")
