# The desktop side of the game: its icon (drawn from content/desktop/onair.svg into the
# resources, where the window takes it), the launcher entry, and what `cmake --install`
# puts where: the game and the cloud server in bin/, the resources in share/onair/ (where an
# installed game looks for them), the launcher and the icon where desktops find them.
include(GNUInstallDirs)
find_program(ONAIR_RSVG_CONVERT rsvg-convert REQUIRED)
set(ONAIR_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/onair.svg)
set(ONAIR_ICON_PNG ${ONAIR_RESOURCES_DIR}/Icons/onair.png)
add_custom_command(
  OUTPUT ${ONAIR_ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ONAIR_RESOURCES_DIR}/Icons
  COMMAND ${ONAIR_RSVG_CONVERT} -w 256 -h 256 ${ONAIR_ICON_SVG} -o ${ONAIR_ICON_PNG}
  DEPENDS ${ONAIR_ICON_SVG}
  COMMENT "Drawing the game's icon"
  VERBATIM)
add_custom_target(onair_icon ALL DEPENDS ${ONAIR_ICON_PNG})
add_dependencies(onair onair_icon)

install(TARGETS onair onair-cloud RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ONAIR_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/onair/resources)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/onair.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ONAIR_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${ONAIR_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
