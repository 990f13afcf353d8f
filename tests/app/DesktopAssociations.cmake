# Registers the desktop file in a temporary XDG data folder and checks that every
# document type the editor opens names it as the default.
set(data "${WORK}/xdg-data")
file(REMOVE_RECURSE "${data}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data} "${ROOT}/scripts/install-desktop.sh"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install-desktop.sh failed: ${result}")
endif()
file(READ "${data}/applications/mimeapps.list" list)
foreach(type application/vnd.openxmlformats-officedocument.wordprocessingml.document application/msword
             application/rtf text/html text/plain)
  string(FIND "${list}" "${type}=velmo-editor.desktop" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${type} is not associated with velmo-editor.desktop:\n${list}")
  endif()
endforeach()
if(NOT EXISTS "${data}/applications/velmo-editor.desktop")
  message(FATAL_ERROR "the desktop file was not installed")
endif()
