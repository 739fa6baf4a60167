# What `cmake --install` puts where, and the Debian package CPack makes of the Linux build.
# The Windows package is one zip of both Windows builds (cmake/packaging/MakeWindowsZip.cmake,
# which installs each of them as below).
#
#   <prefix>/lib/vst/          the three plug-ins (JRQ_VST_INSTALL_DIR)
#   <prefix>/lib/lv2/          the three LV2 bundles (JRQ_LV2_INSTALL_DIR; Linux)
#   <prefix>/bin/              jrq-render
#   <prefix>/share/man/man1/   its manual page (Linux)
#   <prefix>/share/doc/jrq-plugins/README.md
#   <prefix>/INSTALL-Windows.txt  where to copy the DLLs (Windows)

# Hosts on Linux look for VST 2.4 plug-ins in lib/vst under /usr, /usr/local and the like.
set(JRQ_VST_INSTALL_DIR "lib/vst" CACHE STRING
  "Where the plug-ins are installed: relative to the install prefix, or absolute (for example $ENV{HOME}/.vst for the current user's hosts)")
set(CMAKE_INSTALL_DOCDIR "share/doc/jrq-plugins" CACHE PATH "Documentation folder")
include(GNUInstallDirs)

install(TARGETS orvalon2_plugin orvalon_plugin pimlet_plugin
  LIBRARY DESTINATION ${JRQ_VST_INSTALL_DIR}
  RUNTIME DESTINATION ${JRQ_VST_INSTALL_DIR})
# LV2 hosts look for bundles in lib/lv2 under /usr, /usr/local and the like, and in ~/.lv2.
if(TARGET orvalon2_lv2)
  set(JRQ_LV2_INSTALL_DIR "lib/lv2" CACHE STRING
    "Where the LV2 bundles are installed: relative to the install prefix, or absolute (for example $ENV{HOME}/.lv2 for the current user's hosts)")
  foreach(pair orvalon2_lv2:JRQ_Orvalon2 orvalon_lv2:JRQ_Orvalon pimlet_lv2:JRQ_Pimlet)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 lv2_target)
    list(GET pair 1 lv2_bundle)
    set(lv2_built ${JRQ_LV2_OUTPUT_DIRECTORY}/${lv2_bundle}.lv2)
    install(TARGETS ${lv2_target} LIBRARY DESTINATION ${JRQ_LV2_INSTALL_DIR}/${lv2_bundle}.lv2)
    install(FILES ${lv2_built}/manifest.ttl ${lv2_built}/${lv2_bundle}.ttl ${lv2_built}/presets.ttl
            DESTINATION ${JRQ_LV2_INSTALL_DIR}/${lv2_bundle}.lv2)
  endforeach()
endif()
install(TARGETS jrq-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
  install(FILES cmake/packaging/INSTALL-Windows.txt DESTINATION .)
  return()
endif()
install(FILES tools/render/jrq-render.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME jrq-plugins)
set(CPACK_PACKAGE_VENDOR "Quvox Audio")
set(CPACK_PACKAGE_CONTACT "Quvox Audio <https://www.quvox-audio.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "JRQ Orvalon2, JRQ Orvalon and JRQ Pimlet: stereo VST 2.4 and LV2 audio-effect plug-ins")
set(CPACK_PACKAGE_DESCRIPTION
  "Analog saturation and compression emulators for hosts that load VST 2.4 or LV2 plug-ins
(Ardour, Reaper, Bitwig, Qtractor...), with jrq-render, which renders audio files
through any VST 2.4 or LV2 plug-in and reports levels, gain reduction and speed.")
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# dpkg-shlibdeps names the package of every library the files link (libsndfile1, libcairo2
# and liblilv-0-0 for jrq-render, libx11-6 for the plug-ins' editor windows, the C and C++
# runtimes), each once.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The preset bar's load and save buttons open their file dialogs through one of these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog")
include(CPack)
