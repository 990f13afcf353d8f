# Saves INPUT as the HTML file OUTPUT with the tool, from another folder, with no display
# and no platform chosen: the save must succeed, and the first picture's address must name
# a PNG file written into the pictures' folder beside OUTPUT.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
get_filename_component(stem "${OUTPUT}" NAME_WE)
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                        "${TOOL}" "${INPUT}" "${OUTPUT}"
  WORKING_DIRECTORY "${folder}/.." RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit ${result}: ${error}")
endif()
file(READ "${OUTPUT}" html)
if(NOT html MATCHES "<img [^>]*src=\"(${stem}_files/[^\"]+\\.png)\"")
  message(FATAL_ERROR "no PNG picture in ${stem}_files: ${html}")
endif()
set(picture "${folder}/${CMAKE_MATCH_1}")
if(NOT EXISTS "${picture}")
  message(FATAL_ERROR "${picture} was not written")
endif()
file(READ "${picture}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${picture} is no PNG file: ${signature}")
endif()
