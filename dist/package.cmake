# The Debian package: cmake --build build --target package, or cpack -G DEB in the build folder, writes
# tallimo_1.0_amd64.deb. dpkg-shlibdeps (from dpkg-dev) works out the libraries it depends on; the fonts the windows
# are drawn in and Qt's X11 platform plugin are not linked, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR ${TALLIMO_VENDOR})
set(CPACK_PACKAGE_CONTACT ${TALLIMO_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${TALLIMO_SUMMARY})
# The long description as Debian shows it: lines of at most 80 characters with the one space CPack puts before each.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tallimo answers five everyday interest and loan questions: the interest on a"
    "principal at a yearly rate, the balance under compound interest, the effective"
    "annual rate of a compounded rate, the monthly payment of an amortized loan and"
    "the balance still owed on a loan. Results are written in the desktop's"
    "regional number format. Tallimo runs on X11 and as a native Wayland client,"
    "and can be used with a screen reader alone.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TALLIMO_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME tallimo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give the texts Qt shows itself (a field's context menu) in the language of the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
# With Qt's Wayland plugin Tallimo runs as a native client of a Wayland desktop: sharp on scaled screens, and its
# windows move by their pictures there. Without it, it runs through the desktop's X server (XWayland). The Japanese
# texts are drawn in IPAGothic, which fontconfig gives for Japanese; they were fitted to their boxes in it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-ipafont-gothic")

include(CPack)
