# The Windows program's two packages, made on Debian by CPack (cpack -G "NSIS;ZIP" in the build folder, as
# tools/windows/build.sh does):
# - an installer (NSIS) that installs for every user under Program Files, with a Start-menu entry and an entry in
#   the installed programs, and an uninstaller that takes away everything it put there;
# - a portable zip of the same folder.
# Both hold everything a Windows machine with nothing else installed needs, beside the program: the DLLs that it and
# the Qt plugins it loads import, worked out from the files themselves (deploy.cmake), Qt's own translations of the
# languages Tallimo speaks, and their licences.

# Qt loads its plugins at run time rather than importing them: each goes into the folder of its kind beside the
# program, where Qt looks. The Windows platform plugin, and the Windows style, which Qt's Windows platform asks for
# first: the menus and Qt's standard controls then look as the rest of the Windows they run on.
set(tallimo_qt_plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
foreach(plugin IN LISTS tallimo_qt_plugins)
    get_target_property(kind ${plugin} QT_PLUGIN_TYPE)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${kind})
    list(APPEND tallimo_plugin_files $<TARGET_FILE:${plugin}>)
endforeach()
# Tallimo's own printing module, beside the program (windows/schedule/printing), imports Qt Print Support, which
# Windows' printing is built into: it is carried because the module imports it.
list(APPEND tallimo_plugin_files $<TARGET_FILE:tallimo-printing>)

# Qt's translations of its own texts, from Debian's qt6-translations-l10n, which translates the same Qt version: in
# translations/, where the program's built-in qt.conf tells Qt to look; with that package's licence.
find_path(TALLIMO_QT_TRANSLATIONS qtbase_de.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
foreach(language IN LISTS TALLIMO_LANGUAGES)
    install(FILES ${TALLIMO_QT_TRANSLATIONS}/qtbase_${language}.qm DESTINATION translations)
endforeach()
install(FILES /usr/share/doc/qt6-translations-l10n/copyright DESTINATION licences/qt6-translations-l10n)

find_program(TALLIMO_OBJDUMP NAMES ${TALLIMO_MINGW_TRIPLET}-objdump REQUIRED)
find_program(TALLIMO_STRIP NAMES ${TALLIMO_MINGW_TRIPLET}-strip REQUIRED)

install(CODE "
    set(tallimo_program \"$<TARGET_FILE:tallimo>\")
    set(tallimo_plugins \"${tallimo_plugin_files}\")
    set(tallimo_qt_prefix \"${TALLIMO_QT_PREFIX}\")
    set(tallimo_library_dirs \"${TALLIMO_LIBRARY_DIRS}\")
    set(tallimo_objdump \"${TALLIMO_OBJDUMP}\")
    set(tallimo_strip \"${TALLIMO_STRIP}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/deploy.cmake)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Tallimo)
set(CPACK_PACKAGE_VENDOR ${TALLIMO_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${TALLIMO_SUMMARY})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TALLIMO_HOMEPAGE})
set(CPACK_PACKAGE_FILE_NAME ${TALLIMO_WINDOWS_PACKAGE_NAME})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tallimo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tallimo)
# The Start-menu entry: the program, named Tallimo, with its own icon.
set(CPACK_PACKAGE_EXECUTABLES tallimo Tallimo)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME Tallimo)
set(CPACK_NSIS_PACKAGE_NAME Tallimo)
set(CPACK_NSIS_MUI_ICON ${TALLIMO_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TALLIMO_WINDOWS_ICON})
# The installed programs' list shows the program's own icon, its maker and version.
set(CPACK_NSIS_INSTALLED_ICON_NAME tallimo.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT "support@morvane.example")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program: it runs where the program runs, and writes to the registry's 64-bit view.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
