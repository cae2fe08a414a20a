# What an installation holds besides the programs and the help: man pages, shell completion, the
# icon in every size, the AppStream description, the login autostart entry; and the Debian
# package made of it all (scripts/package.sh).
include(GNUInstallDirs)
set(VORTEKA_PROGRAMS vorteka vorteka-start vorteka-opt vorteka-cli vorteka-cc)

# Man pages, written in scdoc (docs/man) and installed gzipped; "-n" keeps the name and time out
# of the archive, so the same page gives the same bytes.
find_program(VORTEKA_SCDOC scdoc)
find_program(VORTEKA_GZIP gzip)
if(VORTEKA_SCDOC AND VORTEKA_GZIP)
  set(pages "")
  foreach(program IN LISTS VORTEKA_PROGRAMS)
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${program}.1.scd)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND sh -c "exec \"$0\" < \"$1\" > \"$2\"" ${VORTEKA_SCDOC} ${source} ${page}
      COMMAND ${VORTEKA_GZIP} -9nf ${page}
      DEPENDS ${source} VERBATIM)
    list(APPEND pages ${page}.gz)
  endforeach()
  add_custom_target(vorteka_man_pages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "scdoc or gzip missing: no man pages (scripts/install-deps.sh installs scdoc)")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/vorteka-cli
  ${PROJECT_SOURCE_DIR}/resources/completion/vorteka-cc
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The icon in the fixed sizes of the icon theme, drawn from the SVG at build time; the SVG
# itself goes to "scalable" (src/gui).
find_program(VORTEKA_RSVG_CONVERT rsvg-convert)
set(VORTEKA_ICON_SIZES 16 22 24 32 48 64 128 256)
if(VORTEKA_RSVG_CONVERT)
  set(icons "")
  set(svg ${PROJECT_SOURCE_DIR}/resources/icons/vorteka.svg)
  foreach(size IN LISTS VORTEKA_ICON_SIZES)
    set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(OUTPUT ${folder}/vorteka.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${VORTEKA_RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/vorteka.png ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND icons ${folder}/vorteka.png)
    install(FILES ${folder}/vorteka.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(vorteka_icons ALL DEPENDS ${icons})
else()
  message(WARNING "rsvg-convert missing: only the scalable icon (scripts/install-deps.sh installs librsvg2-bin)")
endif()

set(VORTEKA_APPSTREAM_ID it.vorteka.Vorteka)
configure_file(${PROJECT_SOURCE_DIR}/resources/${VORTEKA_APPSTREAM_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/metainfo/${VORTEKA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/metainfo/${VORTEKA_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The machine-wide login entry goes where the desktop reads it, /etc/xdg/autostart, and only for
# a system installation (prefix /usr, as the package has): under a home-folder prefix no desktop
# would read it, and the program writes the user's own entry itself. Its name is the one the
# program looks for, so a user who switches the start at login off hides it for himself.
set(autostart ${PROJECT_SOURCE_DIR}/resources/autostart/VortEKA.desktop)
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(INSTALL DESTINATION /etc/xdg/autostart TYPE FILE FILES \"${autostart}\")
  endif()")

# Debian's copyright and changelog, beside the help.
set(VORTEKA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vorteka)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND ${VORTEKA_GZIP} -9nkf ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog VERBATIM)
add_custom_target(vorteka_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
  DESTINATION ${VORTEKA_DOC_DIR})

# The Debian package: cpack -G DEB (scripts/package.sh). Its library dependencies are found by
# dpkg-shlibdeps; the rest are what the programs load at run time.
set(CPACK_PACKAGE_NAME vorteka)
set(CPACK_PACKAGE_VENDOR "Vorteka developers")
set(CPACK_PACKAGE_CONTACT "Vorteka developers <supporto@vorteka.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal secretary for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "Vorteka lives in the system tray and keeps reminders (Memo) with their\n"
  "recurrences: when one falls due it opens an alert window, plays its sound,\n"
  "runs its program and can shut the computer down after a countdown. It also\n"
  "keeps sticky notes, a month calendar with holidays, a planner, an agenda,\n"
  "reports and backups. vorteka-cli reads and adds Memo from a terminal.\n"
  "The interface is in Italian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.vorteka.it")
set(CPACK_GENERATOR DEB)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plug-ins of Qt; sound through GStreamer's WAV reader; Qt's Italian dialog
# texts; the desktop's "open" for documents and pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, qt6-translations-l10n, xdg-utils")
configure_file(${PROJECT_SOURCE_DIR}/resources/package/conffiles ${CMAKE_BINARY_DIR}/package/conffiles COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
