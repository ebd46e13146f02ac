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

# The manual page and, in the package's documentation folder, the copyright file and the changelog.
# Manual pages and changelogs are installed compressed, as Debian has them: gzip -9n (no name, no time,
# so the same sources give the same bytes).
set(_package "${PROJECT_SOURCE_DIR}/resources/package")
set(KESTRAVA_PACKAGE_NAME "kestrava-messages")
file(STRINGS "${_package}/changelog" _changelog_head LIMIT_COUNT 1)
if(NOT _changelog_head MATCHES "^${KESTRAVA_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "The latest entry of resources/package/changelog is not version ${PROJECT_VERSION}: "
                      "${_changelog_head}")
endif()
find_program(KESTRAVA_GZIP gzip REQUIRED)
set(_compressed)
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/package-docs")
foreach(_file KestravaMessages.1 changelog)
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/package-docs/${_file}.gz")
  add_custom_command(OUTPUT "${_out}"
                     COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh "${KESTRAVA_GZIP}" "${_package}/${_file}" "${_out}"
                     DEPENDS "${_package}/${_file}"
                     COMMENT "Compressing ${_file}" VERBATIM)
  list(APPEND _compressed "${_out}")
endforeach()
add_custom_target(kestrava_package_docs ALL DEPENDS ${_compressed})
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/package-docs/KestravaMessages.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
set(_docdir "${CMAKE_INSTALL_DATADIR}/doc/${KESTRAVA_PACKAGE_NAME}")
install(FILES "${_package}/copyright" "${CMAKE_CURRENT_BINARY_DIR}/package-docs/changelog.gz" DESTINATION "${_docdir}")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${KESTRAVA_PACKAGE_NAME}")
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
# Qt's own translations give the standard buttons of a translated interface in the same language (read at
# run time; without them those buttons stay English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
