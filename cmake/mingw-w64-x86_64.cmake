# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread
# model, which std::thread and std::mutex need).
#
# The C and C++ runtimes are shared DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll,
# libwinpthread-1.dll): Qt's DLLs use them, and a program linked beside those DLLs must
# use the very same runtime, or exceptions, heap blocks and locale objects would cross
# between two copies of it. The Windows folder ships the three DLLs next to the programs;
# test programs run under Wine through a wrapper that puts them on Wine's search path.
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DGASLINE_CORE_ONLY=ON
#   cmake ... -DGASLINE_QT_WINDOWS=/path/to/qt-for-windows     (the whole program)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# Qt built for Windows (scripts/build-qt-windows.sh) is searched like the MinGW libraries;
# its code generators (moc, rcc, uic) are the host's own Qt tools.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
if(GASLINE_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${GASLINE_QT_WINDOWS})
    set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the cross-build runs")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian puts the 64-bit loader outside PATH. The wrapper finds the runtime DLLs (and
# Qt's, when GASLINE_QT_WINDOWS is given) for every program the build or CTest starts.
find_program(GASLINE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(GASLINE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
    if(GASLINE_QT_WINDOWS)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dll-dir ${GASLINE_QT_WINDOWS}/bin)
    endif()
endif()
