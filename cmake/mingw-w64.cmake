# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads: GoogleTest needs
# std::thread and std::mutex). Used by scripts/windows-check.sh:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DOMTMU_WITH_QT=OFF -DOMTMU_WITH_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: no libstdc++, libgcc or winpthread DLLs to carry around.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The host has no Windows GoogleTest: build it from the sources libgtest-dev ships.
set(OMTMU_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources built with the project")

# Lets CTest run the test programs, when asked to, under Wine.
find_program(OMTMU_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(OMTMU_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${OMTMU_WINE})
endif()
