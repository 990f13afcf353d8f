# Runs the tool on INPUT (by default a missing file): it must exit non-zero with a message
# matching EXPECTED (by default the missing file's name).
if(NOT DEFINED INPUT)
  set(INPUT /nonexistent/velmo-missing.doc)
endif()
if(NOT DEFINED EXPECTED)
  set(EXPECTED "velmo-missing.doc")
endif()
execute_process(COMMAND "${TOOL}" --text "${INPUT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE message)
if(result EQUAL 0 OR NOT message MATCHES "${EXPECTED}")
  message(FATAL_ERROR "exit ${result}: ${message}${output}")
endif()
