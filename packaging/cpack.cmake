# `cmake --build build --target package` (or scripts/package) makes tessaron_VERSION_ARCH.deb
# from the install rules in packaging/CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessaron developers")
set(CPACK_PACKAGE_CONTACT "The Tessaron developers <maintainers@tessaron.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "serial data acquisition: instrument readings into other programs")
# The package's long description, as lines of its own (Debian shows them as they are).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tessaron connects an instrument on a serial port (a balance, a gauge, a\n"
  "bar-code reader, a meter) to the programs already in use. It cuts what the\n"
  "instrument sends into records and fields by a record definition, cleans and\n"
  "computes each field, and delivers the result as keystrokes typed into another\n"
  "window, as live data items on the D-Bus session bus, or into a log file, and\n"
  "can publish every record to an MQTT broker as well.\n"
  "\n"
  "It also talks back to the instrument, has a port analyzer and a virtual\n"
  "instrument, and runs a configuration without any window, for example as a\n"
  "systemd user service that tells systemd when it is ready and keeps its\n"
  "watchdog.")
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform plugins are loaded at
# run time, so the desktop program names them itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Help and the web entries open through the desktop's default programs; the windows open on
# Wayland itself where a session has no X display (XWayland); our own keymap needs xkb-data;
# the toolkit's own texts (message box buttons, file dialogs) come in the user's language from
# qt6-translations-l10n (the program's own translations are built into it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, xkb-data, qt6-translations-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
