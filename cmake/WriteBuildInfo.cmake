# Runs on every build, and touches OUTPUT only when the commit has changed.
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed
    OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(failed)
    string(REPEAT 0 40 COMMIT)
endif()
configure_file(${SOURCE_DIR}/src/app/BuildInfo.cpp.in ${OUTPUT} @ONLY)
