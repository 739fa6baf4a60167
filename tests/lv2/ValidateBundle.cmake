# cmake -DVALIDATE=<lv2_validate> -DBUNDLE=<folder> -P ValidateBundle.cmake
# Every Turtle file of the bundle against the LV2 schemas. lv2_validate exits with 0 even
# when it finds errors, so its count is read.
file(GLOB files ${BUNDLE}/*.ttl)
if(NOT files)
  message(FATAL_ERROR "no Turtle files in ${BUNDLE}")
endif()
execute_process(COMMAND ${VALIDATE} ${files} OUTPUT_VARIABLE out ERROR_VARIABLE out
                RESULT_VARIABLE status)
message("${out}")
if(NOT status EQUAL 0 OR NOT out MATCHES "Found 0 errors")
  message(FATAL_ERROR "lv2_validate finds faults in ${BUNDLE}")
endif()
if(out MATCHES "warning")
  message(FATAL_ERROR "lv2_validate warns about ${BUNDLE}")
endif()
