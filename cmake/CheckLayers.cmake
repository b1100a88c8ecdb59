# Fails the build when a source file under src/ includes a folder its own
# library does not link. Run as a script:
#   cmake -DSRC=<src folder> -DRULES=<rules> -DSTAMP=<file> -P CheckLayers.cmake
# RULES is a comma-separated list of entries "folder=allowed:allowed:...": the folders each
# folder's code may include, taken from the libraries' link order in
# src/CMakeLists.txt. A folder is the path below src/ that names a library
# ("board", "engine/sdl"); a file belongs to the longest folder its path starts
# with. Folders without an entry (the program) may include anything.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" RULES "${RULES}")
set(_folders "")
foreach(entry IN LISTS RULES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(LENGTH parts n)
  set(allowed "")
  if(n GREATER 1)
    list(GET parts 1 allowed)
    string(REPLACE ":" ";" allowed "${allowed}")
  endif()
  list(APPEND _folders "${folder}")
  set("_allowed_${folder}" "${allowed}")
endforeach()

# The folder a path below src/ belongs to: the longest one that starts it.
function(folder_of path out)
  set(best "")
  string(LENGTH "" best_len)
  foreach(f IN LISTS _folders)
    string(LENGTH "${f}" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    string(SUBSTRING "${path}/" ${len} 1 next)
    if(head STREQUAL f AND next STREQUAL "/" AND len GREATER best_len)
      set(best "${f}")
      set(best_len ${len})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(problems "")
foreach(rel IN LISTS files)
  folder_of("${rel}" own)
  if(own STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SRC}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    folder_of("${target}" theirs)
    if(theirs STREQUAL "" OR theirs STREQUAL own)
      continue()
    endif()
    list(FIND "_allowed_${own}" "${theirs}" at)
    if(at LESS 0)
      string(REPLACE ";" " " may "${_allowed_${own}}")
      string(APPEND problems
        "src/${rel}: ${own} may not include \"${target}\" (${own} may include: ${may})\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layers:\n${problems}")
endif()
file(WRITE "${STAMP}" "")
