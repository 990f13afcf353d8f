# Fails when a file includes a header of a layer above its own, or when the engine
# (or the platform interfaces) includes a Qt header. ui/ and qt/ sub-folders are
# the window side and may include Qt.
#   -DROOT=<source dir> -DFOLDERS=<engine folders>
cmake_policy(SET CMP0057 NEW)
set(offenders)

# Each lower layer and the folders its files may include.
set(allowed_platform "platform")
set(allowed_foundation "platform;foundation")
set(allowed_model "platform;foundation;model")
set(allowed_fields "platform;foundation;model;fields")

foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    if(file MATCHES "/(ui|qt)/")
      continue()
    endif()
    file(STRINGS "${file}" qt REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>\"])")
    if(qt)
      list(APPEND offenders "${file}: ${qt}")
    endif()
    if(NOT DEFINED allowed_${folder})
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z]+)/" _ "${line}")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed_${folder})
        list(APPEND offenders "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
