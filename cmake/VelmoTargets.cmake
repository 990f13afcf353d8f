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

# Most of a source's compile time is the model's headers, so they are precompiled: once for the
# engine and once for each kind of test program (engine or window side). A GCC precompiled header
# is half a gigabyte and takes 40 s, more than a small suite would save with one of its own.
option(VELMO_PRECOMPILED_HEADERS "Precompile the model's headers for the engine and its tests" ON)
# GCC loses the system-header mark of code it inlines from a precompiled header, so the standard
# library's own false alarms about string copies would reach the output of every such source.
# A clang precompiled header records the headers' modification times, which differ in every new
# checkout, so nothing compiled against it would come from the compiler cache.
set(VELMO_PRECOMPILED_HEADER_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overread;-Wno-stringop-overflow;-Wno-restrict>"
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
function(velmo_precompile_model_headers target)
  if(VELMO_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN} "${PROJECT_SOURCE_DIR}/model/zaDiveDizu.DocumentModel.PieceTable.h")
    target_compile_options(${target} PRIVATE "${VELMO_PRECOMPILED_HEADER_OPTIONS}")
  endif()
endfunction()

# velmo_declare_test_headers(<lib>): the object library that precompiles the headers of the test
# programs linking <lib>. velmo_reuse_test_headers() declares it on first use; a directory declares
# it at its top to have it built early (see velmo_declare_heavy_objects()).
function(velmo_declare_test_headers lib)
  string(MAKE_C_IDENTIFIER "velmo_test_headers_${lib}" donor)
  if(NOT VELMO_PRECOMPILED_HEADERS OR TARGET ${donor})
    return()
  endif()
  set(stub "${PROJECT_BINARY_DIR}/${donor}.cpp")
  file(WRITE "${stub}" "// Only here to precompile the test programs' headers.\n")
  add_library(${donor} OBJECT "${stub}")
  target_link_libraries(${donor} PRIVATE ${lib} velmo_test_support velmo_test_main GTest::gmock)
  velmo_precompile_model_headers(${donor} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# velmo_reuse_test_headers(<target> <lib>): <target> uses the precompiled headers of the test
# programs that link <lib>.
function(velmo_reuse_test_headers target lib)
  if(NOT VELMO_PRECOMPILED_HEADERS)
    return()
  endif()
  velmo_declare_test_headers(${lib})
  string(MAKE_C_IDENTIFIER "velmo_test_headers_${lib}" donor)
  target_precompile_headers(${target} REUSE_FROM ${donor})
  target_compile_options(${target} PRIVATE "${VELMO_PRECOMPILED_HEADER_OPTIONS}")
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
  set_property(GLOBAL APPEND PROPERTY VELMO_TEST_PROGRAMS ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmo_test_support velmo_test_main GTest::gmock)
  if(NOT ARG_LIBS STREQUAL "velmo_platform")
    velmo_reuse_test_headers(${name} ${ARG_LIBS})
  endif()
  # The environment comes from tests/CMakeLists.txt through CTest itself: a
  # list in PROPERTIES would reach the tests with its first item only.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# Most sources take about 1 GB to compile with GCC, at most 1.2 GB on average over a build; these,
# measured at 1.6 to 2.2 GB, compile in a Ninja pool of their own, so that scripts/build-jobs.sh
# bounds every other job by what it takes. Paths relative to the checkout.
set(VELMO_HEAVY_COMPILE_JOBS 3 CACHE STRING "How many of the heavy sources compile at once (see scripts/build-jobs.sh)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS velmo_heavy_compile=${VELMO_HEAVY_COMPILE_JOBS})
set(VELMO_HEAVY_SOURCES
  app/ui/VelmoEditor.Startup.cpp
  control/ui/zaDiveDizu.Control.Actions.Table.cpp
  control/zaDiveDizu.Control.InnerControl.CommandTable.cpp
  dialogs/ui/zaDiveDizu.Dialogs.TableStyleForm.cpp
  tests/commands/ui/zaDiveDizu.Commands.FloatingObject.test.cpp
  tests/commands/zaDiveDizu.Commands.ChangeProperties.Character.test.cpp
  tests/commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.test.cpp
  tests/commands/zaDiveDizu.Commands.Fields.test.cpp
  tests/commands/zaDiveDizu.Commands.FloatingObject.test.cpp
  tests/commands/zaDiveDizu.Commands.Keyboard.test.cpp
  tests/commands/zaDiveDizu.Commands.Numbering.test.cpp
  tests/commands/zaDiveDizu.Commands.Registration.test.cpp
  tests/commands/zaDiveDizu.Commands.Section.test.cpp
  tests/commands/zaDiveDizu.Commands.TableOfContents.test.cpp
  tests/commands/zaDiveDizu.Commands.Tables.Cells.test.cpp
  tests/commands/zaDiveDizu.Commands.Tables.Delete.test.cpp
  tests/commands/zaDiveDizu.Commands.Tables.Insert.test.cpp
  tests/commands/zaDiveDizu.Commands.Tables.Selection.test.cpp
  tests/commands/zaDiveDizu.Commands.Tables.Sizing.test.cpp
  tests/control/ui/zaDiveDizu.Control.Actions.test.cpp
  tests/dialogs/ui/FindAndReplaceDialogTest.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.BulletsAndNumbering.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.ColumnsForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.Commands.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.EditingPermissions.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.FontDialog.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.LayoutOptionsForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.LineNumbersForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.MailMerge.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.ModifyStyleForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.NumberingListForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.SymbolDialog.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.TableOfContents.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.TableStyle.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.TableStyleForm.test.cpp
  tests/dialogs/ui/zaDiveDizu.Dialogs.TabsForm.test.cpp
  tests/view/ui/vuZEZaviRidiRuzadudAra.Link.Pdf.test.cpp
  tests/view/zaDiveDizu.View.Core.Control.test.cpp)

# velmo_declare_heavy_objects(<target>...): declares, at the top of a directory, the object libraries
# that velmo_pool_heavy_sources() fills with these targets' heavy sources. Ninja starts the jobs
# that are ready in the order of its build file: declared first, the heavy sources compile beside
# the others from early on instead of ending the build alone in their small pool. A target not
# declared still gets its library, declared last.
function(velmo_declare_heavy_objects)
  foreach(target IN LISTS ARGN)
    add_library(${target}_heavy OBJECT)
  endforeach()
endfunction()

# velmo_pool_heavy_sources(): the heavy sources of every target of the current directory move to an
# object library in the heavy pool with the target's own settings, linked back into it. Called at
# the end of the directory, when every target there has its settings.
function(velmo_pool_heavy_sources)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(heavy)
    foreach(source IN LISTS VELMO_HEAVY_SOURCES)
      if("${PROJECT_SOURCE_DIR}/${source}" IN_LIST sources)
        list(APPEND heavy "${PROJECT_SOURCE_DIR}/${source}")
      endif()
    endforeach()
    if(NOT heavy)
      continue()
    endif()
    list(REMOVE_ITEM sources ${heavy})
    set_property(TARGET ${target} PROPERTY SOURCES ${sources})
    if(TARGET ${target}_heavy)
      target_sources(${target}_heavy PRIVATE ${heavy})
    else()
      add_library(${target}_heavy OBJECT ${heavy})
    endif()
    set_property(TARGET ${target}_heavy PROPERTY JOB_POOL_COMPILE velmo_heavy_compile)
    foreach(property IN ITEMS LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS
                              PRECOMPILE_HEADERS_REUSE_FROM)
      get_target_property(value ${target} ${property})
      if(value)
        set_property(TARGET ${target}_heavy PROPERTY ${property} ${value})
      endif()
    endforeach()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_heavy>)
  endforeach()
endfunction()
