# Runs the tool on a missing file: it must exit non-zero and name the file.
execute_process(COMMAND "${TOOL}" /nonexistent/velmo-missing.doc /tmp/velmo-out.txt
  RESULT_VARIABLE result ERROR_VARIABLE message)
if(result EQUAL 0 OR NOT message MATCHES "velmo-missing.doc")
  message(FATAL_ERROR "exit ${result}: ${message}")
endif()
