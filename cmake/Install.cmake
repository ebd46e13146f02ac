# Installing the program as a desktop program (cmake --install) and its Debian package (cpack).
# The desktop entry, metainfo and icons share one name, the program's desktop id.
include(GNUInstallDirs)

set(KESTRAVA_DESKTOP_ID "org.kestrava.messages")
set(KESTRAVA_PACKAGE_MAINTAINER "Kestrava Messages developers <kestrava-messages@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(_desktop "${PROJECT_SOURCE_DIR}/resources/desktop/${KESTRAVA_DESKTOP_ID}")

install(TARGETS KestravaMessages RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_desktop}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_desktop}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_desktop}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${_desktop}.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kestrava-messages")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for the Kestrava messages, 1984 to 2022")
set(CPACK_PACKAGE_DESCRIPTION "A desktop reader for one fixed collection of dated French messages,
grouped by year. The text ships inside the program. The reader draws its own
page, with three text sizes, a list of years, selection with copy and paste,
and notes.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRAVA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
# The libraries come from dpkg-shlibdeps; the fonts are read at run time, where it cannot see them,
# and the page's measures depend on their metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
