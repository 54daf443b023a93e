# What the Windows folder of gasline holds, and the installer and the portable archive
# made of it (cpack -G "NSIS;ZIP"): the program and its command-line tools; the MinGW-w64
# runtime and the Qt DLLs, plugins and Russian translations they load; the licences.
# The folder is self-contained: it runs from wherever it is unpacked.

install(TARGETS gasline gasline-cli gasline-formula RUNTIME DESTINATION .)

# The C and C++ runtimes the programs and Qt's DLLs share (see the toolchain file).
foreach(runtime_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime_dll} is")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Qt: the three libraries, the Windows platform and its native style. qt.conf makes the
# program's own folder Qt's prefix, so plugins and translations are found beside it.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
# Qt's own dialogs and messages in Russian (the same files Debian's qt6-translations-l10n
# installs; translations are data, the same on every system).
set(GASLINE_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Where qtbase_ru.qm is")
install(FILES ${GASLINE_QT_TRANSLATIONS}/qtbase_ru.qm DESTINATION translations)

# Licences: the program's own, Qt's (LGPL-3.0, which builds on the GPL-3.0), and where the
# Qt in this folder comes from.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME gasline-LICENSE.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME Qt-LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.0.txt)
install(FILES ${GASLINE_QT_WINDOWS}/debian-copyright DESTINATION licenses RENAME Qt-copyright.txt)
file(STRINGS ${GASLINE_QT_WINDOWS}/SOURCE qt_source REGEX "^qt6-base ")
string(REGEX REPLACE "^qt6-base ([^,]+),.*" "\\1" GASLINE_QT_SOURCE_VERSION "${qt_source}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/qt-source.txt.in
    ${PROJECT_BINARY_DIR}/packaging/Qt-source.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/packaging/Qt-source.txt DESTINATION licenses)

# CPack receives the values below exactly as written here (quotes and backslashes of NSIS
# commands included).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME gasline)
set(CPACK_PACKAGE_VENDOR "the gasline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for gas-distribution pipelines")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME gasline-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY gasline)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY gasline)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS ZIP)
# The archive unpacks into one folder named like the archive.
set(CPACK_ZIP_INCLUDE_TOPLEVEL_DIRECTORY ON)

# A 64-bit Unicode installer into Program Files, with a Start-menu shortcut named
# "gasline" that carries the program's icon, and an uninstaller. NSIS's /S installs and
# uninstalls without a question.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME gasline)
set(CPACK_NSIS_PACKAGE_NAME gasline)
# The shortcut starts the program in the Documents folder (the user's own, or the shared
# one for an install for all users): the report is written into the current folder, and
# Program Files is not writable for a user.
set(CPACK_NSIS_CREATE_ICONS_EXTRA [=[
  SetOutPath "$DOCUMENTS"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\gasline.lnk" "$INSTDIR\gasline.exe"
  SetOutPath "$INSTDIR"]=])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[
  Delete "$SMPROGRAMS\$MUI_TEMP\gasline.lnk"]=])
# Project files (.gasline) open with the program, which takes the file as its first argument;
# the uninstaller takes the association away, .gasline only while it is still the program's.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "Software\Classes\.gasline" "" "gasline.project"
  WriteRegStr SHCTX "Software\Classes\gasline.project" "" "gasline project"
  WriteRegStr SHCTX "Software\Classes\gasline.project\DefaultIcon" "" "$INSTDIR\gasline.exe,0"
  WriteRegStr SHCTX "Software\Classes\gasline.project\shell\open\command" "" '"$INSTDIR\gasline.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)']=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 SHCTX "Software\Classes\.gasline" ""
  StrCmp $0 "gasline.project" 0 +2
  DeleteRegKey SHCTX "Software\Classes\.gasline"
  DeleteRegKey SHCTX "Software\Classes\gasline.project"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)']=])
set(CPACK_NSIS_INSTALLED_ICON_NAME gasline.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/images/gasline.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/images/gasline.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

include(CPack)
