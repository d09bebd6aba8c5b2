# cmake --install.  The Windows build installs one folder, the content of
# its zip: TallyMarker.p and tallymarker.exe side by side (the program finds
# the module beside itself), the licence and the install notes.  Elsewhere
# the programs go to bin/ and the module to lib/ of the prefix, where the
# programs find it, and the licence to the documentation folder.
if(WIN32)
  install(TARGETS TallyMarker tallymarker RUNTIME DESTINATION .
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT import_library EXCLUDE_FROM_ALL)
  # Both texts with Windows' line ends.
  configure_file(LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE DOS)
  configure_file(docs/windows-install.txt ${PROJECT_BINARY_DIR}/INSTALL.txt @ONLY NEWLINE_STYLE DOS)
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_BINARY_DIR}/INSTALL.txt DESTINATION .)

  # cpack: TallyMarker-VERSION-windows-x64.zip of that folder, in the build folder.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME TallyMarker)
  set(CPACK_PACKAGE_FILE_NAME TallyMarker-${PROJECT_VERSION}-windows-x64)
  set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
  set(CPACK_STRIP_FILES ON)
  include(CPack)
else()
  set(programs tallymarker)
  if(TALLYMARKER_TOOLKIT)
    list(APPEND programs layout-host toolkit-gallery)
  endif()
  install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS TallyMarker LIBRARY DESTINATION ${TALLYMARKER_INSTALL_MODULE_DIR})
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
