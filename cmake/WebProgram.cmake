# The browser program: the engine's web back end (src/engine/web) and the
# program's own files without the desktop entry (src/app/*.cpp but main.cpp),
# started by the page from src/app/web. Built once the browser's entry
# (src/app/web/main.cpp) is there.

file(GLOB_RECURSE _web_backend_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/engine/web/*.cpp")
file(GLOB _web_main_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp")
if(NOT _web_backend_srcs OR NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/app/web/main.cpp")
  message(STATUS "The browser program is not built: src/app/web/main.cpp is not there yet")
  return()
endif()

add_library(tm_web STATIC ${_web_backend_srcs})
target_link_libraries(tm_web PUBLIC tm_engine)
file(GLOB _web_js_libs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/engine/web/*.js")
foreach(js IN LISTS _web_js_libs)
  target_link_options(tm_web INTERFACE "SHELL:--js-library ${js}")
endforeach()
set_property(TARGET tm_web APPEND PROPERTY INTERFACE_LINK_DEPENDS ${_web_js_libs})

set(_app_web_srcs ${_app_srcs})
list(FILTER _app_web_srcs EXCLUDE REGEX "/app/main\\.cpp$")
add_executable(trailmaze ${_app_web_srcs} ${_web_main_srcs})
target_link_libraries(trailmaze PRIVATE tm_game tm_web tm_config)
target_link_options(trailmaze PRIVATE ${TM_WEB_PROGRAM_LINK_OPTIONS})
set_target_properties(trailmaze PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TM_WEB_SITE_DIR}")
add_dependencies(trailmaze tm_web_assets)
