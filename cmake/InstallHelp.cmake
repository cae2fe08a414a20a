# The program's HTML help, opened in the browser by "Guida in Linea" (F1).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION share/doc/vorteka/help)
