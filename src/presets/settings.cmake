# settings: the per-user settings store (registry on Windows, one file per value
# elsewhere) and the meter preferences the plug-ins keep in it.
add_library(settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.h
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeterPreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/MeterPreferences.cpp)
if(WIN32)
  target_sources(settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RegistrySettingsStore.h
    ${CMAKE_CURRENT_LIST_DIR}/RegistrySettingsStore.cpp)
  target_link_libraries(settings PUBLIC advapi32)
else()
  target_sources(settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileSettingsStore.h
    ${CMAKE_CURRENT_LIST_DIR}/FileSettingsStore.cpp)
endif()
target_include_directories(settings PUBLIC ${PROJECT_SOURCE_DIR}/src)
