# cmake -DBUILD_DIR=<build tree> -DPREFIX=<folder> -P InstallInto.cmake
# Installs the build tree into an empty PREFIX, as a user's `cmake --install` does.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
