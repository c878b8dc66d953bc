# Read by cpack before it makes the .deb (CPACK_PROJECT_CONFIG_FILE): the packages that the
# program, the tool and the print preview module link come from dpkg-shlibdeps, as CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would take them. That option is off because with it CPack also
# writes postinst and postrm scripts that call ldconfig for any library under /usr/lib, and the
# print module is a private plugin that ldconfig has nothing to do with.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR DEFINED OMTMU_SHLIBS_DEPENDS)
    return()
endif()
set(work ${CPACK_TOPLEVEL_DIRECTORY}/_shlibdeps)
file(REMOVE_RECURSE ${work})
# dpkg-shlibdeps wants a debian/control to exist; it reads nothing from it here.
file(WRITE ${work}/debian/control "")
set(arguments)
foreach(file ${CPACK_OMTMU_ELF_FILES})
    list(APPEND arguments -e${file})
endforeach()
execute_process(COMMAND dpkg-shlibdeps -O ${arguments}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed:\n${errors}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${output}")
set(OMTMU_SHLIBS_DEPENDS "${CMAKE_MATCH_1}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${OMTMU_SHLIBS_DEPENDS}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
