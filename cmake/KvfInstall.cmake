# Installed layout (cmake --install <build> --prefix <prefix>):
#   <prefix>/lib/kestrova-file-eraser/   the program folder: kvf, Translation/
#   <prefix>/bin/kvf                     a link to the program
#   <prefix>/share/applications/kestrova-file-eraser.desktop
#   <prefix>/share/icons/hicolor/scalable/apps/kestrova-file-eraser.svg   (from art/svg/kvf.svg)
# The program never writes there: what it writes into its folder goes to the user's data folder.
set(KVF_PROGRAM_FOLDER lib/kestrova-file-eraser)

install(TARGETS kvf RUNTIME DESTINATION ${KVF_PROGRAM_FOLDER})
# The images are compiled into the program; the catalogues' Translation folder is installed by
# translations/ (KVF_PROGRAM_INSTALL_DIR).
install(FILES ${CMAKE_SOURCE_DIR}/art/svg/kvf.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME kestrova-file-eraser.svg)

# The link and the desktop entry name the prefix given at install time.
install(CODE "
  set(_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${_root}/bin\" \"\${_root}/share/applications\")
  message(STATUS \"Installing: \${_root}/bin/kvf\")
  file(CREATE_LINK ../${KVF_PROGRAM_FOLDER}/kvf \"\${_root}/bin/kvf\" SYMBOLIC)
  file(READ \"${CMAKE_SOURCE_DIR}/resources/kestrova-file-eraser.desktop.in\" _entry)
  string(REPLACE \"@KVF_EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/bin/kvf\" _entry \"\${_entry}\")
  message(STATUS \"Installing: \${_root}/share/applications/kestrova-file-eraser.desktop\")
  file(WRITE \"\${_root}/share/applications/kestrova-file-eraser.desktop\" \"\${_entry}\")
")
