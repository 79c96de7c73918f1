# Cross-compiles for x86_64 Windows with Debian's MinGW-w64 (posix threads, which Qt needs),
# against the Qt and libsodium that scripts/windows/setup puts into QUILLORY_WIN64_PREFIX and the
# libcurl it puts into QUILLORY_WIN64_CURL.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{QUILLORY_WIN64_PREFIX})
    set(QUILLORY_WIN64_PREFIX $ENV{QUILLORY_WIN64_PREFIX})
else()
    set(QUILLORY_WIN64_PREFIX /opt/quillory-win64/qt6.4.2-mingw64)
endif()
if(DEFINED ENV{QUILLORY_WIN64_CURL})
    set(QUILLORY_WIN64_CURL $ENV{QUILLORY_WIN64_CURL})
else()
    set(QUILLORY_WIN64_CURL /opt/quillory-win64/curl-mingw64)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUILLORY_WIN64_PREFIX} ${QUILLORY_WIN64_CURL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools (moc) run on the build machine: the installed Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config must see the Windows libsodium only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${QUILLORY_WIN64_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Test programs run under wine, through the script that prepares its environment.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run)
