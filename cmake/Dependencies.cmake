# Every library the project links, found once. scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(VELMO_PKG_MODULES
  freetype2 harfbuzz harfbuzz-subset fontconfig icu-uc icu-i18n libxml-2.0 libzip zlib
  libpcre2-16 libcrypto sqlite3)
set(VELMO_ENGINE_LIBS)
foreach(module IN LISTS VELMO_PKG_MODULES)
  string(MAKE_C_IDENTIFIER "${module}" id)
  pkg_check_modules(PKG_${id} REQUIRED IMPORTED_TARGET ${module})
  list(APPEND VELMO_ENGINE_LIBS PkgConfig::PKG_${id})
endforeach()

# The web library is opened when a download first needs it (it and the libraries it brings
# took a third of the start-up of every program); only its header is needed here.
pkg_check_modules(PKG_libcurl REQUIRED libcurl)
set(VELMO_CURL_INCLUDE_DIRS ${PKG_libcurl_INCLUDE_DIRS})

# A thread-caching allocator for the converter: loading, laying out and printing a large
# document makes millions of small objects, and it takes about a fifth off the time. The
# sanitizer builds keep the system's allocator, as the sanitizers bring their own.
set(VELMO_ALLOCATOR_LIBS)
if(NOT VELMO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  find_library(VELMO_TCMALLOC NAMES tcmalloc_minimal libtcmalloc_minimal.so.4)
  if(VELMO_TCMALLOC)
    set(VELMO_ALLOCATOR_LIBS ${VELMO_TCMALLOC})
  endif()
endif()
