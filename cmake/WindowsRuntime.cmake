# Windows builds: the folders the DLLs of the programs come from (OMTMU_DLL_FOLDERS: Qt's, the
# MinGW runtime's), which packaging/Packaging.cmake gathers the package's DLLs from; and in a
# cross build, Wine as the emulator that runs the Windows programs: the build's helpers (the
# manual's key list) and the tests in CTest (scripts/wine-run.sh).
# Included from the top-level CMakeLists.txt after Qt is found and before any program exists.

set(OMTMU_DLL_FOLDERS)
if(QT6_INSTALL_PREFIX)
    list(APPEND OMTMU_DLL_FOLDERS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${found}" AND EXISTS "${found}")
            file(REAL_PATH "${found}" found)
            get_filename_component(folder "${found}" DIRECTORY)
            list(APPEND OMTMU_DLL_FOLDERS ${folder})
        endif()
    endforeach()
    if(CMAKE_HOST_WIN32)
        # A MinGW on Windows keeps its runtime DLLs beside the compiler.
        get_filename_component(folder ${CMAKE_CXX_COMPILER} DIRECTORY)
        list(APPEND OMTMU_DLL_FOLDERS ${folder})
    endif()
endif()
list(REMOVE_DUPLICATES OMTMU_DLL_FOLDERS)

if(CMAKE_CROSSCOMPILING)
    set(OMTMU_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH
        "The Wine prefix the cross-built programs run in")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh
        --prefix ${OMTMU_WINE_PREFIX}
        --skips ${PROJECT_SOURCE_DIR}/tests/windows/wine-skips.txt)
    foreach(folder ${OMTMU_DLL_FOLDERS})
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dlls ${folder})
    endforeach()
    # The objdump of the cross toolchain reads the programs' imports when their DLLs are gathered.
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
endif()
