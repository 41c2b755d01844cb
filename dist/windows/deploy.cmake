# Run at install time (cmake --install, and CPack for the installer and the zip): puts beside the program every DLL
# that it and its plugins import, and the DLLs those import in turn, from Qt's folder and the compiler's library
# folders, with the licence notices of the packages they come from. A DLL found in neither is one of Windows' own,
# which mingw-w64 knows by its import library; any other stops the install, so nothing missing goes unnoticed.

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${tallimo_objdump})
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${tallimo_program}
    MODULES ${tallimo_plugins}
    DIRECTORIES ${tallimo_qt_prefix}/bin ${tallimo_library_dirs}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)

foreach(dll IN LISTS unresolved)
    string(TOLOWER "${dll}" name)
    string(REGEX REPLACE "\\.dll$" "" name "${name}")
    file(GLOB import_library "${tallimo_sysroot}/lib/lib${name}.a")
    if(NOT import_library)
        message(FATAL_ERROR "${dll}, which the program needs, is neither built here nor one of Windows' own DLLs")
    endif()
endforeach()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(INSTALL ${resolved} DESTINATION ${destination})

# The licences: Qt's with its DLLs, and each other DLL's Debian package's copyright file, which holds its licence.
set(notices ${destination}/licences)
set(qt_included FALSE)
foreach(dll IN LISTS resolved)
    get_filename_component(dll_name ${dll} NAME)
    file(REAL_PATH ${dll} dll)
    string(FIND "${dll}" "${tallimo_qt_prefix}/" in_qt)
    if(in_qt EQUAL 0)
        if(NOT qt_included)
            file(GLOB qt_licences ${tallimo_qt_prefix}/licenses/*)
            file(INSTALL ${qt_licences} DESTINATION ${notices}/Qt)
            set(qt_included TRUE)
        endif()
        continue()
    endif()
    execute_process(COMMAND dpkg-query --search ${dll} OUTPUT_VARIABLE owner RESULT_VARIABLE status)
    string(REGEX MATCH "^[^:]+" package "${owner}")
    if(NOT status EQUAL 0 OR NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "No licence found for ${dll_name}: it belongs to no Debian package with a copyright file")
    endif()
    file(INSTALL /usr/share/doc/${package}/copyright DESTINATION ${notices}/${package})
endforeach()
