# Makes the Windows packages (run by the windows_packages target, packaging/windows/Install.cmake):
#  1. installs the build, stripped, into OUT/stage/NAME/;
#  2. zips that folder into OUT/NAME-windows-x64.zip, the portable program;
#  3. with NSIS (MAKENSIS), makes OUT/NAME-windows-x64-setup.exe from installer.nsi, installing
#     every file of the same folder and removing the same list again.
cmake_minimum_required(VERSION 3.25)

set(stage_root ${OUT}/stage)
set(stage ${stage_root}/${NAME})
file(REMOVE_RECURSE ${stage_root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage} --strip
    OUTPUT_FILE ${OUT}/install.log COMMAND_ERROR_IS_FATAL ANY)

set(zip ${OUT}/${NAME}-windows-x64.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${NAME}
    WORKING_DIRECTORY ${stage_root} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Portable zip: ${zip}")

if(NOT MAKENSIS)
    message(STATUS "No installer: NSIS (makensis) was not found")
    return()
endif()

# The files to install, folder by folder, and to remove again (files first, then the folders,
# deepest first).
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders)
set(install_lines)
set(remove_lines)
foreach(folder "" ${folders})
    string(REPLACE / \\ windows_folder "${folder}")
    if(folder STREQUAL "")
        string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
    else()
        string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    endif()
    foreach(file ${files})
        get_filename_component(file_folder "${file}" DIRECTORY)
        if(file_folder STREQUAL folder)
            file(TO_NATIVE_PATH "${stage}/${file}" source)
            string(APPEND install_lines "File \"${source}\"\n")
        endif()
    endforeach()
endforeach()
foreach(file ${files})
    string(REPLACE / \\ file "${file}")
    string(APPEND remove_lines "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
list(REVERSE folders)
foreach(folder ${folders})
    string(REPLACE / \\ folder "${folder}")
    string(APPEND remove_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
set(nsis ${OUT}/nsis)
file(WRITE ${nsis}/files.nsh "${install_lines}")
file(WRITE ${nsis}/remove.nsh "${remove_lines}")

set(installer ${OUT}/${NAME}-windows-x64-setup.exe)
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
        -DVERSION=${VERSION} -DFILEVERSION=${FILE_VERSION}
        -DPUBLISHER=${PUBLISHER} -DCOPYRIGHT=${COPYRIGHT}
        -DFILES=${nsis}/files.nsh -DREMOVE=${nsis}/remove.nsh
        -DICON=${ICON} -DOUTFILE=${installer} -DLICENSE=${stage}/LICENSE.txt
        ${INSTALLER}
    COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Installer: ${installer}")
