# Cross-building for 64-bit Windows on Debian with mingw-w64's POSIX-threads compilers (g++-mingw-w64-x86-64-posix),
# whose C++ runtime has std::thread and std::mutex as Qt needs them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLIMO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLIMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLIMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLIMO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw-w64 sysroot (and from the prefixes given in CMAKE_PREFIX_PATH, such as
# a cross-built Qt); programs that run during the build come from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TALLIMO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs run here through Wine, so tests that run a built program (try_run, ctest) can do so.
find_program(TALLIMO_WINE NAMES wine)
if(TALLIMO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TALLIMO_WINE})
endif()
