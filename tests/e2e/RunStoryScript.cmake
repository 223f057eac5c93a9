# Fills in one story script template (story_fixture), then runs it as any
# end-to-end script, in the data folder the template asked for.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FIXTURE} ${ASSETS} ${TEMPLATE} ${WORK}/script.txt ${WORK}/data
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT "${code}" STREQUAL "0")
  message(FATAL_ERROR "story_fixture failed (${code}) on ${TEMPLATE}:\n${err}")
endif()
set(SCRIPT ${WORK}/script.txt)
set(KEEP_WORK ON)
include(${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
