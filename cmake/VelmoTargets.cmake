# velmo_glob_sources(<out> <base> <folder>...): every .cpp directly inside the folders.
function(velmo_glob_sources out base)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${base}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# velmo_add_library(<name> FOLDERS <dir>... [EXCLUDE <dir>...])
# A static library of every .cpp directly inside the given folders (sub-folders are
# separate units: a folder's ui/ belongs to the window side). An empty library still
# exists so that the layering stays visible before a folder has code.
function(velmo_add_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE" ${ARGN})
  velmo_glob_sources(sources "${PROJECT_SOURCE_DIR}" ${ARG_FOLDERS})
  if(ARG_FOLDERS STREQUAL "platform")
    # The platform layer's non-window backends sit in sub-folders of platform/.
    file(GLOB backends CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/*/*.cpp")
    list(APPEND sources ${backends})
  endif()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${name} STATIC ${sources})
endfunction()

# The sanitizer builds (scripts/fuzz.sh, scripts/tsan.sh) compile the engine once more each, from
# scratch on a fresh machine; most of a source's compile time is the model's headers, so there
# they are precompiled once per target.
option(VELMO_PRECOMPILED_HEADERS "Precompile the model's headers for the engine and its tests" OFF)
function(velmo_precompile_model_headers target)
  if(VELMO_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN} "${PROJECT_SOURCE_DIR}/model/zaDiveDizu.DocumentModel.PieceTable.h")
  endif()
endfunction()

# velmo_add_test_suite(<name> FOLDERS <dir>... LIBS <lib>...)
# One test executable per folder group; every GoogleTest case becomes a CTest test.
function(velmo_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LIBS" ${ARGN})
  velmo_glob_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmo_test_support velmo_test_main GTest::gmock)
  if(NOT ARG_LIBS STREQUAL "velmo_platform")
    velmo_precompile_model_headers(${name} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  # The environment comes from tests/CMakeLists.txt through CTest itself: a
  # list in PROPERTIES would reach the tests with its first item only.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
