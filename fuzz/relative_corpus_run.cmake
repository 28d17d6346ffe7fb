# Runs a fuzz target as its header shows, on a corpus folder named relative to the folder
# it starts in, and fails unless the target went on past the seeds: a target that loses
# its corpus (a reader that moves the current folder) stops after the first inputs with
# "no interesting inputs were found".
#
# cmake -DFUZZER=<target> -DWORK=<folder> -DSEEDS=<folder> -DPATTERN=<*.ext> -DRUNS=<n>
#       -P relative_corpus_run.cmake
# seeds the corpus with the files below SEEDS that match PATTERN.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus/project)
file(GLOB_RECURSE seeds ${SEEDS}/${PATTERN})
file(COPY ${seeds} DESTINATION ${WORK}/corpus/project)

execute_process(COMMAND ${FUZZER} -runs=${RUNS} -rss_limit_mb=2048 corpus/project
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output
                TIMEOUT 600)
string(REGEX MATCH "Done ([0-9]+) runs" done "${output}")
if(NOT result EQUAL 0 OR NOT done OR CMAKE_MATCH_1 LESS_EQUAL 2)
  message(FATAL_ERROR "${FUZZER} from a relative corpus folder ended with ${result} after "
                      "'${done}' (more than 2 runs expected):\n${output}")
endif()
message(STATUS "${done}")
