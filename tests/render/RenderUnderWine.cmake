# cmake -DWINE=<wine or its wrapper> -DDEMO=<exe> -DRENDER=<exe> -DPLUGIN=<dll> -DDIR=<folder>
#       -P RenderUnderWine.cmake
# Writes one second of demo material and renders it under wine; fails unless jrq-render
# succeeds and writes a complete stereo float WAV of the same length, and says that this
# build measures no loudness (no libebur128 for Windows) and cannot target one.
# Windows names the plug-in by its drive path; wine shows the Unix file system as Z:.
string(REPLACE "/" "\\" plugin_path "Z:${PLUGIN}")
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${WINE} ${DEMO} --seconds 1 in.wav WORKING_DIRECTORY ${DIR}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "jrq-demo-material.exe failed: ${status}")
endif()
execute_process(COMMAND ${WINE} ${RENDER} --compensate ${plugin_path} in.wav out.wav
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status OUTPUT_VARIABLE summary
                ERROR_VARIABLE errors)
message(STATUS "${summary}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "jrq-render.exe failed (${status}): ${errors}")
endif()
# 48000 frames of two 4-byte floats after the 58-byte header.
file(SIZE ${DIR}/in.wav in_size)
file(SIZE ${DIR}/out.wav out_size)
if(NOT in_size EQUAL 384058 OR NOT out_size EQUAL in_size)
  message(FATAL_ERROR "unexpected sizes: in.wav ${in_size}, out.wav ${out_size} bytes")
endif()
string(FIND "${summary}" "largest gain reduction" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no summary printed")
endif()
string(FIND "${summary}" "loudness:  not measured" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no notice that loudness is not measured: ${summary}")
endif()
execute_process(COMMAND ${WINE} ${RENDER} --target-lufs -14 --adjust Drive ${plugin_path} in.wav
                        target.wav
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status ERROR_VARIABLE errors)
string(FIND "${errors}" "only by the Linux build" found)
if(NOT status EQUAL 2 OR found EQUAL -1 OR EXISTS ${DIR}/target.wav)
  message(FATAL_ERROR "--target-lufs under wine: status ${status}, ${errors}")
endif()
