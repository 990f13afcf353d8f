# Every library the project links, found once. scripts/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(VELMO_PKG_MODULES
  freetype2 harfbuzz fontconfig icu-uc icu-i18n libxml-2.0 libzip zlib
  libpcre2-16 libcrypto sqlite3 libcurl)
set(VELMO_ENGINE_LIBS)
foreach(module IN LISTS VELMO_PKG_MODULES)
  string(MAKE_C_IDENTIFIER "${module}" id)
  pkg_check_modules(PKG_${id} REQUIRED IMPORTED_TARGET ${module})
  list(APPEND VELMO_ENGINE_LIBS PkgConfig::PKG_${id})
endforeach()
