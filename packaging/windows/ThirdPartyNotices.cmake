# Writes THIRD-PARTY-NOTICES.txt into the Windows install (run by `cmake --install`, from
# packaging/windows/Install.cmake): the notices written once in THIRD-PARTY-NOTICES.txt.in, with
# the versions of the Debian packages that built the shipped libraries, then the licence texts
# and Debian's copyright records of those packages, taken unchanged from this system's files.
# Takes: TEMPLATE, DESTINATION (a folder), VERSION (the program's), QT_VERSION (the Qt built
# against).
find_program(dpkg_query dpkg-query)
if(NOT dpkg_query)
    message(WARNING "No THIRD-PARTY-NOTICES.txt: the notices name the Debian packages that built "
        "the shipped libraries, so they are made on Debian (scripts/windows-package.sh).")
    return()
endif()

function(debian_version package out_version out_source_version)
    execute_process(COMMAND ${dpkg_query} -W "-f=\${Version}\n\${source:Version}" ${package}
        OUTPUT_VARIABLE versions RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The notices need the Debian package ${package}, which is not installed")
    endif()
    string(REPLACE "\n" ";" versions "${versions}")
    list(GET versions 0 version)
    list(GET versions 1 source_version)
    set(${out_version} ${version} PARENT_SCOPE)
    set(${out_source_version} ${source_version} PARENT_SCOPE)
endfunction()

# Qt: scripts/windows-qt.sh builds the Windows Qt from the source of the host's qt6-base-dev.
debian_version(qt6-base-dev OMTMU_QT_DEBIAN_VERSION unused)
set(OMTMU_QT_VERSION ${QT_VERSION})
if(NOT OMTMU_QT_DEBIAN_VERSION MATCHES "^([0-9]+:)?${QT_VERSION}[+~-]")
    message(FATAL_ERROR "The program was built against Qt ${QT_VERSION}, but this system's "
        "qt6-base is ${OMTMU_QT_DEBIAN_VERSION}: the notices would name the wrong source")
endif()
# The GCC runtime: gcc-mingw-w64's binary version is the gcc-N source version, "+", its own.
debian_version(gcc-mingw-w64-x86-64-posix-runtime OMTMU_GCC_DEBIAN_VERSION
    OMTMU_GCC_MINGW_SOURCE_VERSION)
string(FIND "${OMTMU_GCC_DEBIAN_VERSION}" "+${OMTMU_GCC_MINGW_SOURCE_VERSION}" end)
string(SUBSTRING "${OMTMU_GCC_DEBIAN_VERSION}" 0 ${end} OMTMU_GCC_DEBIAN_SOURCE_VERSION)
string(REGEX MATCH "^[0-9.]+" OMTMU_GCC_VERSION "${OMTMU_GCC_DEBIAN_SOURCE_VERSION}")
string(REGEX MATCH "^[0-9]+" OMTMU_GCC_MAJOR "${OMTMU_GCC_VERSION}")
# winpthreads.
debian_version(mingw-w64-x86-64-dev OMTMU_MINGW_VERSION unused)
set(OMTMU_VERSION ${VERSION})

configure_file(${TEMPLATE} ${DESTINATION}/THIRD-PARTY-NOTICES.txt @ONLY)
set(appendices
    "A. GNU Lesser General Public License, version 3=/usr/share/common-licenses/LGPL-3"
    "B. GNU General Public License, version 3=/usr/share/common-licenses/GPL-3"
    "C. GCC Runtime Library Exception, version 3.1=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright"
    "D. Qt: Debian's copyright record of qt6-base ${OMTMU_QT_DEBIAN_VERSION}=/usr/share/doc/libqt6core6/copyright"
    "E. The GCC runtime: Debian's copyright record of gcc-mingw-w64=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright"
    "F. winpthreads and mingw-w64: Debian's copyright record of mingw-w64 ${OMTMU_MINGW_VERSION}=/usr/share/doc/mingw-w64-x86-64-dev/copyright")
foreach(appendix IN LISTS appendices)
    string(FIND "${appendix}" "=" split REVERSE)
    string(SUBSTRING "${appendix}" 0 ${split} title)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${appendix}" ${split} -1 path)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "The notices need ${path}, which is not on this system")
    endif()
    file(READ ${path} text)
    if(title MATCHES "^C\\. ")
        # The exception's own text, from the heading to the end of its last section.
        string(FIND "${text}" "GCC RUNTIME LIBRARY EXCEPTION" start)
        set(last "requirements of the license of GCC.")
        string(FIND "${text}" "${last}" end)
        if(start EQUAL -1 OR end EQUAL -1)
            message(FATAL_ERROR "No GCC Runtime Library Exception text found in ${path}")
        endif()
        string(LENGTH "${last}" last_length)
        math(EXPR length "${end} + ${last_length} - ${start}")
        string(SUBSTRING "${text}" ${start} ${length} text)
        string(APPEND text "\n")
    endif()
    string(LENGTH "Appendix ${title}" width)
    string(REPEAT "=" ${width} rule)
    file(APPEND ${DESTINATION}/THIRD-PARTY-NOTICES.txt
        "\n\nAppendix ${title}\n${rule}\n(from ${path})\n\n${text}")
endforeach()
