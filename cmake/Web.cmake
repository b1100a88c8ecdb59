# Settings of the browser build (configured with emcmake, see
# scripts/build-web.sh). Every target is built with exceptions on; the
# compatibility headers (src/engine/web/compat) fill what the toolchain's
# standard library lacks, for the browser build only.

set(TM_WEB_COMPAT "${CMAKE_SOURCE_DIR}/src/engine/web/compat")
add_compile_options(-fexceptions -isystem "${TM_WEB_COMPAT}" -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# Optimised for the download and the start-up as much as for speed.
set(TM_WEB_OPT "-O2" CACHE STRING "Optimisation of the browser build (compile and link)")
set(CMAKE_CXX_FLAGS_RELEASE "${TM_WEB_OPT} -DNDEBUG")
add_link_options(${TM_WEB_OPT})

# Its JavaScript optimiser needs Debian's acorn module.
if(NOT "$ENV{NODE_PATH}" MATCHES "/usr/share/nodejs")
  message(FATAL_ERROR "The browser build needs NODE_PATH=/usr/share/nodejs in the environment "
                      "(scripts/build-web.sh sets it).")
endif()

# Programs run under node (tests, the save tool) see the real file system.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING
    "Runs the browser build's node programs" FORCE)
set(TM_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The JSON library is header-only: its headers alone, without the host's
# other system headers.
set(_json_dir "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${_json_dir}")
if(NOT EXISTS "${_json_dir}/nlohmann")
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp is missing (scripts/deps.sh installs nlohmann-json3-dev)")
  endif()
  file(CREATE_LINK /usr/include/nlohmann "${_json_dir}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${_json_dir}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# The save cipher's AES: one script made from the npm package (npm ci).
set(TM_WEB_AES_JS "${CMAKE_BINARY_DIR}/web-js/aes-cbc.js")
set(_noble "${CMAKE_SOURCE_DIR}/node_modules/@noble/ciphers")
if(NOT EXISTS "${_noble}/aes.js")
  message(FATAL_ERROR "${_noble} is missing: run npm ci in ${CMAKE_SOURCE_DIR}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_noble}/package.json")
execute_process(COMMAND node "${CMAKE_SOURCE_DIR}/tools/web/bundle-aes.js"
                        "${CMAKE_SOURCE_DIR}/node_modules" "${TM_WEB_AES_JS}"
                RESULT_VARIABLE _bundled)
if(NOT _bundled EQUAL 0)
  message(FATAL_ERROR "tools/web/bundle-aes.js failed")
endif()

# GoogleTest from Debian's sources, built by this toolchain.
if(TM_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  foreach(t gtest gmock gtest_main)
    if(NOT TARGET GTest::${t})
      add_library(GTest::${t} ALIAS ${t})
    endif()
  endforeach()
endif()
set(TM_BUILD_BENCH OFF)

# The test folders built for node, and the desktop save tool the browser's
# saves are checked against (scripts/build-web.sh passes build/'s).
set(TM_WEB_TEST_DIRS engine foundation data services site)
set(TM_DESKTOP_SAVE_TOOL "" CACHE FILEPATH "The desktop trailmaze-save, to read the browser's saves")

# The page's files the build makes: the program and the assets' two
# packages (the page loads them into the program's file system, web/page.js).
set(TM_WEB_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(TM_WEB_PROGRAM_LINK_OPTIONS
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8
    -sINITIAL_MEMORY=33554432)
