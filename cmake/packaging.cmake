# What a Debian package of gasline installs, and the package itself (cpack -G DEB):
# the program with its menu entry and icon, the command-line tools, their manual pages.
include(GNUInstallDirs)

if(TARGET gasline)
    install(TARGETS gasline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/gasline.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # Project files (*.gasline) as a type of their own, which the menu entry opens.
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/gasline-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME gasline.xml)
    # The main window's own icon, under the name the menu entry asks for.
    install(FILES ${PROJECT_SOURCE_DIR}/resources/images/ICON0.xpm
            DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME gasline.xpm)
endif()
install(TARGETS gasline-formula RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET gasline-cli)
    install(TARGETS gasline-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The catalogues of pipes the program has built in, as files to start one's own from.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/catalogues/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gasline/catalogues FILES_MATCHING PATTERN "*.csv")

set(CPACK_PACKAGE_NAME gasline)
set(CPACK_PACKAGE_VENDOR "the gasline developers")
set(CPACK_PACKAGE_CONTACT "gasline developers <gasline@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for gas-distribution pipelines")
set(CPACK_PACKAGE_DESCRIPTION
    "gasline computes one section of a gas-distribution pipeline after the
Russian code of practice SP 42-101-2003: the design internal diameter, the
standard pipe size, the gas velocity, the Reynolds number, the friction factor
and the pressure drop, and writes a calculation report. Its user interface is
Russian. The package also holds the command-line tools over the same
calculation core.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at start and no library names them, so the libraries alone
# would leave a program that an install without recommended packages cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs in Russian, and the metric twin of the forms' font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

# Manual pages, the changelog and the copyright notice as Debian keeps them: compressed
# with gzip -9n, without a time stamp, so that the same sources give the same package.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
set(compressed)
macro(gasline_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${source} ${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${output})
endmacro()
# The page of each program that this build makes: docs/man/PROGRAM.1.
file(GLOB man_pages ${PROJECT_SOURCE_DIR}/docs/man/*.1)
foreach(page IN LISTS man_pages)
    get_filename_component(name ${page} NAME)
    get_filename_component(program ${page} NAME_WE)
    if(NOT TARGET ${program})
        continue()
    endif()
    gasline_gzip(${page} ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
gasline_gzip(${PROJECT_BINARY_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(gasline_package_files ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${doc_dir})

include(CPack)
