# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads: GoogleTest needs
# std::thread and std::mutex). Used by scripts/windows-check.sh:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DOMTMU_WITH_QT=OFF -DOMTMU_WITH_BENCH=OFF
# CTest runs the test programs under Wine (cmake/WindowsRuntime.cmake).
# The compilers and search paths are the Windows Qt build's; these programs differ in carrying
# their runtime inside.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-qt.cmake)

# Self-contained programs: no libstdc++, libgcc or winpthread DLLs to carry around.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The host has no Windows GoogleTest: build it from the sources libgtest-dev ships.
set(OMTMU_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources built with the project")
