# kestrail_include_root(TARGET FOLDER)
# Gives a folder's library an include root that holds that folder alone (a link to it in
# the build tree), passed on to whatever links the library. A folder therefore sees only
# its own headers and those of the libraries it links: an include of a folder it does not
# link fails to compile instead of working by accident through a shared root.
function(kestrail_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# kestrail_library(NAME DEPS dep...)
# One static library per folder, made of every .cpp in that folder. A folder
# with no sources yet is an interface library, so the layering holds from day one.
# DEPS names the folders the code includes; each must come earlier in the root
# CMakeLists.txt (tests/kit/layering_test.cpp checks both).
function(kestrail_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  kestrail_include_root(${name} ${name})
endfunction()
