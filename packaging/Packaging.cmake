# Shipping: the program file's Windows resources, the install layout, the desktop integration
# on Linux and the packages (CPack: a .deb on Linux, an NSIS installer and a ZIP on Windows).
# Included last from the top-level CMakeLists.txt, so every target it touches already exists.
include(GNUInstallDirs)

set(OMTMU_PROGRAM OstrelMacroTextMessageUtility)
set(OMTMU_APP_ID org.ambrel.OstrelMacroTextMessageUtility)
set(OMTMU_PACKAGE ostrel-macro-utility)
set(OMTMU_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/icons)
set(OMTMU_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
set(OMTMU_LINUX_DIR ${CMAKE_CURRENT_LIST_DIR}/linux)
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

# --- Windows resources: icon, version and manifest (asInvoker, per-monitor DPI awareness) ---
if(WIN32)
    enable_language(RC)
    set(OMTMU_RC ${OMTMU_WINDOWS_DIR}/OstrelMacroTextMessageUtility.rc)
    # windows_resource_tests carries the same resources and checks them.
    foreach(target ${OMTMU_PROGRAM} windows_resource_tests)
        if(TARGET ${target})
            target_sources(${target} PRIVATE ${OMTMU_RC})
            target_include_directories(${target} PRIVATE
                $<$<COMPILE_LANGUAGE:RC>:${OMTMU_ICON_DIR}>
                $<$<COMPILE_LANGUAGE:RC>:${OMTMU_WINDOWS_DIR}>)
            set_source_files_properties(${OMTMU_RC} TARGET_DIRECTORY ${target} PROPERTIES
                OBJECT_DEPENDS "${OMTMU_ICON_DIR}/program-icon.ico;${OMTMU_WINDOWS_DIR}/OstrelMacroTextMessageUtility.manifest")
        endif()
    endforeach()
    if(TARGET ${OMTMU_PROGRAM})
        set_target_properties(${OMTMU_PROGRAM} PROPERTIES WIN32_EXECUTABLE ON)
        if(MSVC)
            # The .rc carries the whole manifest; the linker must not add one of its own.
            target_link_options(${OMTMU_PROGRAM} PRIVATE /MANIFEST:NO)
        endif()
    endif()
endif()

# --- Install layout ---
foreach(target ${OMTMU_PROGRAM} macrofile-tool)
    if(TARGET ${target})
        install(TARGETS ${target} RUNTIME DESTINATION ${OMTMU_APP_DIR})
    endif()
endforeach()
foreach(document ${OMTMU_DOCUMENTS})
    install(FILES ${CMAKE_BINARY_DIR}/bin/${document} DESTINATION ${OMTMU_APP_DIR} OPTIONAL)
endforeach()
if(TARGET omtmu_manual)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/${OMTMU_MANUAL_FOLDER}
        DESTINATION ${OMTMU_APP_DIR})
endif()

if(WIN32 AND TARGET ${OMTMU_PROGRAM})
    # Qt's DLLs and plugins (platform, styles) beside the program.
    set(windeployqt_hints)
    if(TARGET Qt6::qmake)
        get_target_property(qmake Qt6::qmake LOCATION)
        get_filename_component(qt_bin ${qmake} DIRECTORY)
        list(APPEND windeployqt_hints ${qt_bin})
    endif()
    find_program(OMTMU_WINDEPLOYQT NAMES windeployqt windeployqt6 HINTS ${windeployqt_hints})
    if(OMTMU_WINDEPLOYQT)
        set(windeployqt_options --no-translations)
        if(MINGW)
            list(APPEND windeployqt_options --compiler-runtime)
        endif()
        install(CODE "
            set(app_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OMTMU_APP_DIR}\")
            execute_process(COMMAND \"${OMTMU_WINDEPLOYQT}\" ${windeployqt_options}
                    \"\${app_dir}/${OMTMU_PROGRAM}.exe\" \"\${app_dir}/macrofile-tool.exe\"
                COMMAND_ERROR_IS_FATAL ANY)")
    else()
        message(WARNING "windeployqt not found: installs and packages will lack Qt's DLLs")
    endif()
    # The compiler's runtime DLLs for MSVC builds (windeployqt copies MinGW's).
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${OMTMU_APP_DIR})
    include(InstallRequiredSystemLibraries)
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
endif()

# --- Packages ---
set(CPACK_PACKAGE_NAME ${OMTMU_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Ambrel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Edit the keyboard macros and text messages of the Ostrel device")
set(CPACK_PACKAGE_DESCRIPTION "A desktop program that edits the 50 keyboard macros and 50 text \
messages of the Ostrel device in two grids, saves and opens them as the device's plain 8-bit \
macro file, and moves blocks of cells through the clipboard; with macrofile-tool, which does the \
same file and clipboard work from the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ostrel Macro and Text Message Utility")
set(CPACK_PACKAGE_EXECUTABLES "${OMTMU_PROGRAM};Ostrel Macro and Text Message Utility")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    find_program(OMTMU_MAKENSIS makensis)
    if(OMTMU_MAKENSIS)
        list(PREPEND CPACK_GENERATOR NSIS)
    endif()
    set(CPACK_NSIS_PACKAGE_NAME "Ostrel Macro and Text Message Utility")
    set(CPACK_NSIS_DISPLAY_NAME "Ostrel Macro and Text Message Utility")
    set(CPACK_NSIS_MUI_ICON ${OMTMU_ICON_DIR}/program-icon.ico)
    set(CPACK_NSIS_MUI_UNIICON ${OMTMU_ICON_DIR}/program-icon.ico)
    set(CPACK_NSIS_INSTALLED_ICON_NAME ${OMTMU_PROGRAM}.exe)
    # The Start menu shortcut starts the program in the installation folder, beside its documents.
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
else()
    set(CPACK_GENERATOR DEB)
    # Installed under DESTDIR with the final prefix, /usr, which the desktop entry records.
    set(CPACK_SET_DESTDIR ON)
    set(CPACK_INSTALL_PREFIX /usr)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ambrel")
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    # Linked Qt libraries come from dpkg-shlibdeps; plugins Qt loads at run time are named here:
    # the platform plugins (X11).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
include(CPack)
