# What an installation holds besides the programs and the help: man pages and shell completion.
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
