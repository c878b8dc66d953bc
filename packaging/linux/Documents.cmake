# The documents Debian asks of a package, installed on Linux (included from
# packaging/Packaging.cmake): the manual pages of both commands, the machine-readable copyright
# file with the project's licence, and the changelog. Manual pages and the changelog are
# compressed as Debian keeps them (gzip -9n: no name or time stamp, so the same bytes each build).

set(OMTMU_DOC_OUT ${CMAKE_BINARY_DIR}/packaging/doc)
find_program(OMTMU_GZIP gzip REQUIRED)

# The copyright file: the licence text of LICENSE, written once, as DEP-5 wants a License
# paragraph: each line indented by one space, an empty line as " .". The text starts at
# "Permission"; the copyright line above it has a field of its own.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission" start)
string(SUBSTRING "${license}" ${start} -1 license)
string(STRIP "${license}" license)
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n" "\n " OMTMU_LICENSE_TEXT " ${license}")
configure_file(${OMTMU_LINUX_DIR}/copyright.in ${OMTMU_DOC_OUT}/copyright @ONLY)

# The manual pages carry the project's version.
set(compressed)
foreach(page OstrelMacroTextMessageUtility macrofile-tool)
    configure_file(${PROJECT_SOURCE_DIR}/doc/man/${page}.1.in ${OMTMU_DOC_OUT}/${page}.1 @ONLY)
    list(APPEND compressed ${OMTMU_DOC_OUT}/${page}.1)
endforeach()
set(OMTMU_MAN_PAGES ${OMTMU_DOC_OUT}/OstrelMacroTextMessageUtility.1 ${OMTMU_DOC_OUT}/macrofile-tool.1)
list(APPEND compressed ${OMTMU_LINUX_DIR}/changelog)

set(gzipped)
foreach(source ${compressed})
    get_filename_component(name ${source} NAME)
    set(out ${OMTMU_DOC_OUT}/gz/${name})
    add_custom_command(OUTPUT ${out}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}
        COMMAND ${OMTMU_GZIP} -9nf ${out}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND gzipped ${out}.gz)
endforeach()
add_custom_target(omtmu_linux_documents ALL DEPENDS ${gzipped})

set(OMTMU_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${OMTMU_PACKAGE})
install(FILES ${OMTMU_DOC_OUT}/gz/OstrelMacroTextMessageUtility.1.gz
    ${OMTMU_DOC_OUT}/gz/macrofile-tool.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${OMTMU_DOC_OUT}/copyright DESTINATION ${OMTMU_DOC_DIR})
# A package whose version has no Debian revision is native: its changelog is changelog.gz.
install(FILES ${OMTMU_DOC_OUT}/gz/changelog.gz DESTINATION ${OMTMU_DOC_DIR})
