# Compiles the folder VELTRANK_SETTINGS_DIR into a target. See the README for what it holds.
set(default_settings ${PROJECT_SOURCE_DIR}/build/settings)
set(VELTRANK_SETTINGS_DIR ${default_settings} CACHE PATH "Folder of the keys and default URLs")
cmake_path(ABSOLUTE_PATH VELTRANK_SETTINGS_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR})

function(target_settings target)
  set(source ${PROJECT_BINARY_DIR}/settings.cpp)
  if(VELTRANK_SETTINGS_DIR STREQUAL default_settings)
    set(create --create)
  endif()
  # Runs at every build: a key that is copied in often has an older time than the one it replaces.
  add_custom_target(veltrank_settings
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/lib/settings ${create} ${VELTRANK_SETTINGS_DIR} ${source}
    BYPRODUCTS ${source} COMMENT "Checking the settings" VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
