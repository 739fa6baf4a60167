# cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DDIR=<folder> -P MakePackage.cmake
# Makes the build's package (its CPack generator: DEB or ZIP) in an empty DIR. A Debian
# package is also unpacked, as dpkg would install it, into DIR/root, with its control
# files in DIR/control, for the tests to look at.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${status}")
endif()
file(GLOB packages ${DIR}/*.deb ${DIR}/*.zip)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${DIR}, found '${packages}'")
endif()
message(STATUS "made ${packages}")
if(packages MATCHES "\\.deb$")
  execute_process(COMMAND dpkg-deb -x ${packages} ${DIR}/root RESULT_VARIABLE unpacked)
  execute_process(COMMAND dpkg-deb -e ${packages} ${DIR}/control RESULT_VARIABLE controlled)
  if(NOT unpacked EQUAL 0 OR NOT controlled EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${packages}")
  endif()
endif()
