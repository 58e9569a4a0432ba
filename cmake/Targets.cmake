# The kinds of target the project is made of. Sources are found by folder, so a new file needs no entry anywhere.

# Parsing the standard library is most of the time a small source file takes; it is done once, here.
set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")

function(add_precompiled_headers name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # The compiled header differs from build to build; ccache goes by this file instead, and so serves every checkout.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "@ARGN@ @GTest_VERSION@")
endfunction()

add_precompiled_headers(standard_headers ${STANDARD_HEADERS})

# add_layer(NAME [ON LOWER_LAYER] FOLDERS FOLDER...)
# A folder's game/ subfolder belongs to the layer that names it, and a main.cpp to its program.
function(add_layer name)
  cmake_parse_arguments(LAYER "" ON FOLDERS ${ARGN})
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${folder}/game/|/main\\.cpp$")
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_link_libraries(${name} PUBLIC ${LAYER_ON})
  target_precompile_headers(${name} REUSE_FROM standard_headers)
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# add_tool(NAME [LINK LIBRARY...])
# The program NAME from this folder's main.cpp, and the library NAME_lib from the rest, for its tests.
function(add_tool name)
  cmake_parse_arguments(TOOL "" "" LINK ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_lib STATIC ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(${name}_lib PUBLIC ${TOOL_LINK})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  add_dependencies(programs ${name})
endfunction()

# generate_data(TOOL FOLDER [OTHER_FOLDER_IT_READS...])
# Runs `TOOL export data/FOLDER generated/FOLDER` whenever one of them changes. What the tool writes there is laid out like
# data/ itself (resources/, bundles/, tables/) and is packed along with it.
function(generate_data tool folder)
  set(patterns ${folder} ${ARGN})
  list(TRANSFORM patterns REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/data/\\1/*")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
  set(output ${CMAKE_BINARY_DIR}/generated/${folder})
  add_custom_command(
    OUTPUT ${output}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${output}
    COMMAND ${tool} export ${CMAKE_SOURCE_DIR}/data/${folder} ${output}
    COMMAND ${CMAKE_COMMAND} -E touch ${output}.stamp
    DEPENDS ${tool} ${inputs}
    COMMENT "Generating ${folder}")
  add_custom_target(generated_${folder} DEPENDS ${output}.stamp)
  set_property(GLOBAL APPEND PROPERTY GENERATED_DATA ${folder})
endfunction()

# add_package(NAME)
# Packs data/ and all that was generated from it into brindlecote.obb, beside the programs, whenever any of it changes.
function(add_package name)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS data/resources/* data/bundles/* data/tables/*)
  file(CONFIGURE OUTPUT package_inputs.txt CONTENT "@inputs@") # So that removing a file counts as a change.

  get_property(generated GLOBAL PROPERTY GENERATED_DATA)
  list(TRANSFORM generated PREPEND ${CMAKE_BINARY_DIR}/generated/ OUTPUT_VARIABLE folders)
  list(TRANSFORM folders APPEND .stamp OUTPUT_VARIABLE stamps)
  list(TRANSFORM generated PREPEND generated_ OUTPUT_VARIABLE generators)
  add_custom_command(
    OUTPUT brindlecote.obb
    COMMAND pack brindlecote.obb ${CMAKE_SOURCE_DIR}/data ${folders}
    DEPENDS pack ${generators} ${stamps} ${inputs} ${CMAKE_BINARY_DIR}/package_inputs.txt
    COMMENT "Packing brindlecote.obb")
  add_custom_target(${name} ALL DEPENDS brindlecote.obb)
  add_dependencies(programs ${name})
endfunction()
