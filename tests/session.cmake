# The tests run alike from a bare machine's shell and from a terminal of a GNOME or Plasma session: nothing of the
# session they are started from reaches them. Its displays and buses would put the programs under test on the
# person's own screen and desktop (Qt 6.4 picks its Wayland platform by itself where XDG_SESSION_TYPE=wayland); its
# platform theme, style, scale, input method, pointer theme and language would change what they draw, type and say
# (and what the compiler says, which the include probes read).
# Each test that needs a display, a bus, a theme or a language starts or names its own.
set(TALLIMO_SESSION_VARIABLES
    DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY
    XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_CLASS DESKTOP_SESSION GDMSESSION
    KDE_FULL_SESSION KDE_SESSION_VERSION KDE_SESSION_UID GNOME_DESKTOP_SESSION_ID GNOME_SETUP_DISPLAY SESSION_MANAGER
    DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI
    QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    QT_IM_MODULE GTK_IM_MODULE XMODIFIERS GTK_THEME GTK_MODULES XCURSOR_THEME XCURSOR_SIZE
    LANGUAGE LANG LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_MONETARY LC_TIME LC_COLLATE LC_PAPER LC_MEASUREMENT)

# Leaves the session's variables out of every test of the calling folder, but for those a test sets itself.
function(tallimo_tests_ignore_the_session)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} ENVIRONMENT environment)
        set(modifications "")
        foreach(variable IN LISTS TALLIMO_SESSION_VARIABLES)
            if(NOT "${environment}" MATCHES "(^|;)${variable}=")
                list(APPEND modifications "${variable}=unset:")
            endif()
        endforeach()
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${modifications})
    endforeach()
endfunction()
