# The hardening every Tallimo build gets, so that what the tests run is built as what ships: included by the
# project, by the fuzz targets' project (tests/fuzz) and by calc-cases on its own (tests/calc-cases).
#
#   tallimo_harden([NO_FORTIFY])
#
# adds to the compile and link options of the calling folder and all below it:
#
# - On Debian, the hardening that Debian builds every package with, as dpkg-buildflags (dpkg-dev) gives it with
#   every hardening feature asked for (DEB_BUILD_MAINT_OPTIONS=hardening=+all): on Debian 12 the strong stack
#   protector, fortified C library calls (_FORTIFY_SOURCE), read-only relocations resolved at start-up (full RELRO:
#   -z relro and -z now, BIND_NOW), and the format warnings that go with them. Programs are position-independent by
#   the compiler's default. Two things dpkg-buildflags also returns are left to the build: the optimisation and
#   debugging levels, which the build type chooses (RelWithDebInfo gives Debian's -O2 -g), and the source path
#   prefix maps of reproducible packages (asked away: reproducible=-fixfilepath,-fixdebugpath), which would leave
#   a debugger without the sources of a build in a developer's tree. Fortification needs optimisation, so a Debug
#   build goes without it.
# - With mingw-w64, the strong stack protector where the compiler supports it (its programs then import
#   libssp-0.dll, which the packages carry: dist/windows/deploy.cmake), and the linker's ASLR (with high-entropy
#   addresses) and DEP, named so that they do not hang on the linker's defaults.
#
# NO_FORTIFY, for the builds with AddressSanitizer and UndefinedBehaviorSanitizer: the sanitizers' run-time does
# not intercept the C library's fortified _chk calls, so fortification would hide from AddressSanitizer the very
# overflows it reports better; everything else stays.
#
# Without dpkg-buildflags (a machine without dpkg-dev) the build goes on without these flags, and says so.
# TALLIMO_HARDEN=OFF leaves them out, to measure what they cost (bench/README.md).

option(TALLIMO_HARDEN "Build with Debian's hardening flags (with mingw-w64: its stack protector, ASLR and DEP)" ON)

function(tallimo_harden)
    cmake_parse_arguments(PARSE_ARGV 0 arg "NO_FORTIFY" "" "")
    if(NOT TALLIMO_HARDEN)
        return()
    endif()

    if(MINGW)
        include(CheckCXXSourceCompiles)
        set(CMAKE_REQUIRED_FLAGS -fstack-protector-strong)
        set(CMAKE_REQUIRED_LINK_OPTIONS -fstack-protector-strong)
        check_cxx_source_compiles("int main(int argc, char **) { char text[64] = {}; return text[argc]; }"
                                  TALLIMO_HAS_STACK_PROTECTOR)
        if(TALLIMO_HAS_STACK_PROTECTOR)
            add_compile_options(-fstack-protector-strong)
            add_link_options(-fstack-protector-strong)
        else()
            message(WARNING "${CMAKE_CXX_COMPILER} cannot build with -fstack-protector-strong: no stack protector")
        endif()
        add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
        return()
    endif()

    find_program(TALLIMO_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT TALLIMO_DPKG_BUILDFLAGS)
        message(WARNING "dpkg-buildflags (dpkg-dev) is missing: built without Debian's hardening flags")
        return()
    endif()
    set(options "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath")
    foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env ${options} ${TALLIMO_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O|g)")
        set(${kind} ${flags})
    endforeach()
    if(arg_NO_FORTIFY)
        list(FILTER CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
    endif()
    string(REPLACE ";" " " said "${CPPFLAGS};${CXXFLAGS};linked with;${LDFLAGS}")
    message(STATUS "Hardening, as dpkg-buildflags gives it: ${said}")

    list(TRANSFORM CPPFLAGS REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
    foreach(language C CXX)
        foreach(flag IN LISTS CPPFLAGS ${language}FLAGS)
            add_compile_options($<$<COMPILE_LANGUAGE:${language}>:${flag}>)
        endforeach()
    endforeach()
    add_link_options(${LDFLAGS})
endfunction()
