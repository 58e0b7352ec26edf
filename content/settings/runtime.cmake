# Copies the runtime settings groups (content/settings/runtime/<group>.json) into the
# resources folder as "Settings/<group>.json", where engine::Settings reads them.
file(GLOB ONAIR_RUNTIME_SETTINGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/runtime/*.json)
file(MAKE_DIRECTORY ${ONAIR_RESOURCES_DIR}/Settings)
foreach(onair_settings_file IN LISTS ONAIR_RUNTIME_SETTINGS)
  get_filename_component(onair_settings_name ${onair_settings_file} NAME)
  configure_file(${onair_settings_file} ${ONAIR_RESOURCES_DIR}/Settings/${onair_settings_name} COPYONLY)
endforeach()
