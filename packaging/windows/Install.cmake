# The Windows install and packages (included from packaging/Packaging.cmake on Windows).
#
# `cmake --install` puts beside the program and the tool what they load: Qt's platform and style
# plugins, a qt.conf that keeps Qt to this folder, and every DLL the programs, the print preview
# module and the plugins import from the DLL folders (cmake/WindowsRuntime.cmake: Qt's, the MinGW
# runtime's). DLLs found in none of those are the ones Windows itself provides, and stay out.
#
# The windows_packages target installs into <OMTMU_WINDOWS_PACKAGE_DIR>/stage/<name>/, zips that
# folder and makes the installer from it with packaging/windows/installer.nsi (when NSIS is there).

set(plugins)
foreach(plugin Qt6::QWindowsIntegrationPlugin=platforms Qt6::QWindowsVistaStylePlugin=styles)
    string(REPLACE "=" ";" plugin ${plugin})
    list(GET plugin 0 target)
    list(GET plugin 1 folder)
    if(TARGET ${target})
        install(IMPORTED_RUNTIME_ARTIFACTS ${target} LIBRARY DESTINATION ${OMTMU_APP_DIR}/${folder})
        string(APPEND plugins " \"$<TARGET_FILE:${target}>\"")
    endif()
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION ${OMTMU_APP_DIR})

# The program's licence, and the notices of the libraries the folder carries: their versions,
# licences and sources (packaging/windows/ThirdPartyNotices.cmake), beside the program.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${OMTMU_APP_DIR} RENAME LICENSE.txt)
install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
        -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt.in
        \"-DDESTINATION=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OMTMU_APP_DIR}\"
        -DVERSION=${PROJECT_VERSION} -DQT_VERSION=${Qt6Core_VERSION}
        -P ${CMAKE_CURRENT_LIST_DIR}/ThirdPartyNotices.cmake
        COMMAND_ERROR_IS_FATAL ANY)")

# Windows finds DLLs whatever the case of their names, and CMake lowercases the names it reads
# from the programs: on a case-sensitive file system, it looks for them through lowercase links.
set(dll_search_folders ${OMTMU_DLL_FOLDERS})
if(NOT CMAKE_HOST_WIN32)
    set(dll_search_folders ${CMAKE_BINARY_DIR}/packaging/dll-names)
    file(REMOVE_RECURSE ${dll_search_folders})
    file(MAKE_DIRECTORY ${dll_search_folders})
    foreach(folder ${OMTMU_DLL_FOLDERS})
        file(GLOB dlls ${folder}/*.dll ${folder}/*.DLL)
        foreach(dll ${dlls})
            get_filename_component(name ${dll} NAME)
            string(TOLOWER ${name} name)
            if(NOT EXISTS ${dll_search_folders}/${name})
                file(CREATE_LINK ${dll} ${dll_search_folders}/${name} SYMBOLIC)
            endif()
        endforeach()
    endforeach()
endif()

set(quoted_folders)
foreach(folder ${dll_search_folders})
    string(APPEND quoted_folders " \"${folder}\"")
endforeach()
install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    if(NOT CMAKE_HOST_WIN32)
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
    endif()
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"$<TARGET_FILE:${OMTMU_PROGRAM}>\" \"$<TARGET_FILE:macrofile-tool>\"
        MODULES ${plugins} \"$<TARGET_FILE:OstrelMacroTextMessageUtilityPrint>\"
        DIRECTORIES ${quoted_folders}
        PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
        POST_EXCLUDE_REGEXES \"[Ss]ystem32\"
        RESOLVED_DEPENDENCIES_VAR found
        UNRESOLVED_DEPENDENCIES_VAR windows_own)
    set(app_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${OMTMU_APP_DIR}\")
    foreach(dll \${found})
        file(REAL_PATH \"\${dll}\" dll)
        file(INSTALL \"\${dll}\" DESTINATION \"\${app_dir}\")
    endforeach()
    if(CMAKE_INSTALL_DO_STRIP AND NOT \"${CMAKE_STRIP}\" STREQUAL \"\")
        file(GLOB dlls \"\${app_dir}/*.dll\" \"\${app_dir}/*/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
# The compiler's runtime DLLs for MSVC builds.
set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${OMTMU_APP_DIR})
include(InstallRequiredSystemLibraries)

# --- The packages ---
find_program(OMTMU_MAKENSIS makensis PATHS "$ENV{ProgramFiles\(x86\)}/NSIS" "$ENV{ProgramFiles}/NSIS")
set(OMTMU_WINDOWS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/windows-packages CACHE PATH
    "Where the windows_packages target puts the stage folder, the zip and the installer")
add_custom_target(windows_packages
    COMMAND ${CMAKE_COMMAND}
        -DBUILD=${CMAKE_BINARY_DIR}
        -DOUT=${OMTMU_WINDOWS_PACKAGE_DIR}
        -DNAME=${OMTMU_PROGRAM}-${PROJECT_VERSION}
        -DVERSION=${PROJECT_VERSION}
        -DFILE_VERSION=${OMTMU_FILE_VERSION}
        -DPUBLISHER=${OMTMU_PUBLISHER}
        -DCOPYRIGHT=${OMTMU_COPYRIGHT}
        -DICON=${OMTMU_ICON_DIR}/program-icon.ico
        -DINSTALLER=${CMAKE_CURRENT_LIST_DIR}/installer.nsi
        -DMAKENSIS=${OMTMU_MAKENSIS}
        -P ${CMAKE_CURRENT_LIST_DIR}/Packages.cmake
    VERBATIM USES_TERMINAL
    COMMENT "Making the Windows zip and installer in ${OMTMU_WINDOWS_PACKAGE_DIR}")
foreach(target ${OMTMU_PROGRAM} macrofile-tool omtmu_manual omtmu_release_notes)
    if(TARGET ${target})
        add_dependencies(windows_packages ${target})
    endif()
endforeach()
