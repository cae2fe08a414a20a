# The program's HTML help, opened in the browser by "Guida in Linea" (F1): the Italian page and,
# in its en/ folder, the English one (the whole folder goes, so every language's page with it).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION share/doc/vorteka/help)
