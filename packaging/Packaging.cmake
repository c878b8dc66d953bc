# Shipping: the programs' Windows resources, the install layout, the desktop integration on Linux
# and the packages (CPack: a .deb on Linux; on Windows packaging/windows/Install.cmake's target
# makes the installer and the zip).
# Included last from the top-level CMakeLists.txt, so every target it touches already exists.
include(GNUInstallDirs)

set(OMTMU_PROGRAM OstrelMacroTextMessageUtility)
set(OMTMU_APP_ID org.ambrel.OstrelMacroTextMessageUtility)
set(OMTMU_PACKAGE ostrel-macro-utility)
set(OMTMU_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/icons)
set(OMTMU_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
set(OMTMU_LINUX_DIR ${CMAKE_CURRENT_LIST_DIR}/linux)
# The maintainer of the Debian package. The address is on the project's placeholder domain
# (ambrel.example, as the metainfo's links): the reserved .example name reaches no one.
set(OMTMU_MAINTAINER "Ambrel <packages@ambrel.example>")
# Documents beside the program, which finds them in its own folder: the release notes, the sample
# macro file and the manual's folder; their builds leave them in the build's bin/.
set(OMTMU_DOCUMENTS
    OstrelMacroTextMessageUtilityReleaseNotes.rtf
    OstrelMacroTextMessageUtilitySample.txt)
set(OMTMU_MANUAL_FOLDER manual)

# The program, the tool and the documents live in one folder, where the program finds its
# documents whatever folder it is started in.
# Windows: the installation folder itself, the classic flat layout beside the Qt DLLs.
# Linux: a private folder under lib/; bin/ holds a launcher for the program and a link to the tool.
if(WIN32)
    set(OMTMU_APP_DIR .)
else()
    set(OMTMU_APP_DIR lib/${OMTMU_PACKAGE})
endif()

# --- Windows resources: icon, version, copyright and manifest of each program ---
if(WIN32)
    enable_language(RC)
    set(OMTMU_PUBLISHER "Ambrel")
    set(OMTMU_COPYRIGHT "Copyright (C) 2026 ${OMTMU_PUBLISHER}")
    # The version in the four parts a version resource holds (0.1 is 0.1.0.0).
    set(OMTMU_FILE_VERSION)
    foreach(part MAJOR MINOR PATCH TWEAK)
        if("${PROJECT_VERSION_${part}}" STREQUAL "")
            list(APPEND OMTMU_FILE_VERSION 0)
        else()
            list(APPEND OMTMU_FILE_VERSION ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(JOIN OMTMU_FILE_VERSION "," OMTMU_RC_FILE_VERSION)
    list(JOIN OMTMU_FILE_VERSION "." OMTMU_FILE_VERSION)
    configure_file(${OMTMU_WINDOWS_DIR}/version.rc.h.in ${CMAKE_BINARY_DIR}/packaging/version.rc.h)
    # Each program's resource file, from the one template: what differs is its name, its
    # description and whether it carries the program icon.
    set(OMTMU_RC_NAME OstrelMacroTextMessageUtility)
    set(OMTMU_RC_WHAT "icon, version and application manifest")
    set(OMTMU_RC_DESCRIPTION OMTMU_PRODUCT)
    set(OMTMU_RC_ICON "\n// Qt takes IDI_ICON1 as the default icon of the program's windows.\nIDI_ICON1 ICON \"program-icon.ico\"\n")
    configure_file(${OMTMU_WINDOWS_DIR}/program.rc.in ${CMAKE_BINARY_DIR}/packaging/${OMTMU_RC_NAME}.rc @ONLY)
    set(OMTMU_RC_NAME macrofile-tool)
    set(OMTMU_RC_WHAT "version and application manifest (a console program: no icon)")
    set(OMTMU_RC_DESCRIPTION "\"Ostrel Macro and Text Message Utility command-line tool\"")
    set(OMTMU_RC_ICON "")
    configure_file(${OMTMU_WINDOWS_DIR}/program.rc.in ${CMAKE_BINARY_DIR}/packaging/${OMTMU_RC_NAME}.rc @ONLY)

    # windows_resource_tests carries the program's resources and checks them.
    set(resources
        ${OMTMU_PROGRAM} OstrelMacroTextMessageUtility
        windows_resource_tests OstrelMacroTextMessageUtility
        macrofile-tool macrofile-tool)
    while(resources)
        list(POP_FRONT resources target name)
        if(NOT TARGET ${target})
            continue()
        endif()
        set(rc ${CMAKE_BINARY_DIR}/packaging/${name}.rc)
        target_sources(${target} PRIVATE ${rc})
        target_include_directories(${target} PRIVATE
            $<$<COMPILE_LANGUAGE:RC>:${OMTMU_ICON_DIR}>
            $<$<COMPILE_LANGUAGE:RC>:${OMTMU_WINDOWS_DIR}>
            $<$<COMPILE_LANGUAGE:RC>:${CMAKE_BINARY_DIR}/packaging>)
        set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS
            "${OMTMU_ICON_DIR}/program-icon.ico;${OMTMU_WINDOWS_DIR}/${name}.manifest;${CMAKE_BINARY_DIR}/packaging/version.rc.h")
        if(MSVC)
            # The .rc carries the whole manifest; the linker must not add one of its own.
            target_link_options(${target} PRIVATE /MANIFEST:NO)
        endif()
    endwhile()
    if(TARGET ${OMTMU_PROGRAM})
        set_target_properties(${OMTMU_PROGRAM} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
endif()

# --- Install layout ---
foreach(target ${OMTMU_PROGRAM} macrofile-tool)
    if(TARGET ${target})
        install(TARGETS ${target} RUNTIME DESTINATION ${OMTMU_APP_DIR})
    endif()
endforeach()
# The print preview, a module the program loads from its own folder at the first Print.
if(TARGET OstrelMacroTextMessageUtilityPrint)
    install(TARGETS OstrelMacroTextMessageUtilityPrint LIBRARY DESTINATION ${OMTMU_APP_DIR})
endif()
foreach(document ${OMTMU_DOCUMENTS})
    install(FILES ${CMAKE_BINARY_DIR}/bin/${document} DESTINATION ${OMTMU_APP_DIR} OPTIONAL)
endforeach()
if(TARGET omtmu_manual)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/${OMTMU_MANUAL_FOLDER}
        DESTINATION ${OMTMU_APP_DIR})
endif()

if(WIN32 AND TARGET ${OMTMU_PROGRAM})
    include(${CMAKE_CURRENT_LIST_DIR}/windows/Install.cmake)
endif()

if(UNIX AND NOT APPLE)
    file(RELATIVE_PATH OMTMU_BIN_TO_APP_DIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${OMTMU_APP_DIR})
    if(TARGET ${OMTMU_PROGRAM})
        configure_file(${OMTMU_LINUX_DIR}/OstrelMacroTextMessageUtility.sh.in
            ${CMAKE_BINARY_DIR}/packaging/OstrelMacroTextMessageUtility @ONLY)
        install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/OstrelMacroTextMessageUtility
            DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
    if(TARGET macrofile-tool)
        # The tool works on paths relative to where it is called: a plain link, no change of folder.
        install(CODE "
            set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
            file(MAKE_DIRECTORY \"\${bin_dir}\")
            message(STATUS \"Installing: \${bin_dir}/macrofile-tool\")
            file(CREATE_LINK ${OMTMU_BIN_TO_APP_DIR}/macrofile-tool \"\${bin_dir}/macrofile-tool\" SYMBOLIC)")
    endif()

    # The desktop entry names the program's folder, so it is written with the final prefix.
    install(CODE "
        set(app_dir \"\${CMAKE_INSTALL_PREFIX}/${OMTMU_APP_DIR}\")
        configure_file(\"${OMTMU_LINUX_DIR}/${OMTMU_APP_ID}.desktop.in\"
            \"${CMAKE_BINARY_DIR}/packaging/${OMTMU_APP_ID}.desktop\" @ONLY)")
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${OMTMU_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${OMTMU_LINUX_DIR}/${OMTMU_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${OMTMU_ICON_DIR}/program-icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${OMTMU_APP_ID}.png)
    endforeach()
    install(FILES ${OMTMU_ICON_DIR}/program-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${OMTMU_APP_ID}.svg)
    include(${OMTMU_LINUX_DIR}/Documents.cmake)
endif()

# --- Packages ---
# Windows: the windows_packages target (packaging/windows/Install.cmake) makes the installer from
# the one installer definition, packaging/windows/installer.nsi, and a zip of the same folder.
if(WIN32)
    return()
endif()
set(CPACK_PACKAGE_NAME ${OMTMU_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Ambrel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Edit the keyboard macros and text messages of the Ostrel device")
# The package's long description, in lines Debian's tools show as they are (under 80 columns).
set(CPACK_PACKAGE_DESCRIPTION "A desktop program that edits the 50 keyboard macros and the 50 text
messages of the Ostrel device in two grids, saves and opens them as the
device's plain 8-bit macro file, and moves blocks of cells through the
clipboard; with macrofile-tool, which does the same file and clipboard work
from the command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Installed under DESTDIR with the final prefix, /usr, which the desktop entry records.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OMTMU_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Linked Qt libraries come from dpkg-shlibdeps (packaging/linux/ShlibDeps.cmake, run by cpack);
# plugins Qt loads at run time are named here: the platform plugins (X11).
set(CPACK_PROJECT_CONFIG_FILE ${OMTMU_LINUX_DIR}/ShlibDeps.cmake)
set(CPACK_OMTMU_ELF_FILES
    ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${OMTMU_PROGRAM}
    ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/macrofile-tool
    ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/OstrelMacroTextMessageUtilityPrint.so)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
