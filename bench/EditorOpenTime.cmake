# editor_open_time (bench/EditorOpenTime.cpp): a plain program, built on every platform
# (cross builds included, run under wine), that times an editor's opening in a host window.
add_executable(editor_open_time ${PROJECT_SOURCE_DIR}/bench/EditorOpenTime.cpp)
if(WIN32)
  target_link_libraries(editor_open_time PRIVATE host psapi)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(OPEN_TIME_X11 REQUIRED IMPORTED_TARGET x11)
  target_link_libraries(editor_open_time PRIVATE host PkgConfig::OPEN_TIME_X11)
endif()
set_target_properties(editor_open_time PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
