# Runs a fuzz target as its header shows, from the folder WORK with its inputs named
# relative to that folder, and checks that they stay found although the target moves the
# current folder while an input runs. MODE says how the seeds are given and what is checked:
#   corpus       a corpus folder: the target must go on past the seeds (a target that loses
#                its corpus stops after the first inputs with "no interesting inputs were
#                found");
#   seed_inputs  a -seed_inputs list of files, which libFuzzer reads one by one between the
#                inputs, by the paths given: the same;
#   artifact     a corpus folder and a malloc limit below what the first input allocates:
#                the run stops on that input, in the folder the target moved to, and must
#                leave the input in WORK.
#
# cmake -DFUZZER=<target> -DWORK=<folder> -DSEEDS=<folder> -DPATTERN=<*.ext> -DRUNS=<n>
#       -DMODE=<corpus|seed_inputs|artifact> -P relative_corpus_run.cmake
# seeds the corpus with the files below SEEDS that match PATTERN.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus/project)
file(GLOB_RECURSE seeds ${SEEDS}/${PATTERN})
file(COPY ${seeds} DESTINATION ${WORK}/corpus/project)

set(inputs corpus/project)
if(MODE STREQUAL "seed_inputs")
  set(relative_seeds)
  foreach(seed ${seeds})
    get_filename_component(name ${seed} NAME)
    list(APPEND relative_seeds corpus/project/${name})
  endforeach()
  string(REPLACE ";" "," relative_seeds "${relative_seeds}")
  set(inputs -seed_inputs=${relative_seeds})
elseif(MODE STREQUAL "artifact")
  set(inputs -malloc_limit_mb=1 corpus/project)
elseif(NOT MODE STREQUAL "corpus")
  message(FATAL_ERROR "MODE must be corpus, seed_inputs or artifact, not '${MODE}'")
endif()

execute_process(COMMAND ${FUZZER} -runs=${RUNS} -rss_limit_mb=2048 ${inputs}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output
                TIMEOUT 600)

if(MODE STREQUAL "artifact")
  # A run that stops on a finding leaves its scratch folder for the next run to remove:
  # this one removes it now.
  string(REGEX MATCH "==([0-9]+)== ERROR: libFuzzer: out-of-memory \\(malloc" stopped "${output}")
  if(stopped)
    set(temp $ENV{TMPDIR})
    if(NOT temp)
      set(temp /tmp)
    endif()
    file(REMOVE_RECURSE ${temp}/kestrail-fuzz-${CMAKE_MATCH_1})
  endif()
  file(GLOB artifacts ${WORK}/oom-*)
  list(LENGTH artifacts count)
  if(result EQUAL 0 OR NOT stopped OR NOT count EQUAL 1)
    message(FATAL_ERROR "${FUZZER} stopped by a malloc limit ended with ${result} and left "
                        "${count} out-of-memory inputs in ${WORK} (1 expected):\n${output}")
  endif()
  message(STATUS "the input that stopped the run is in ${artifacts}")
  return()
endif()

string(REGEX MATCH "Done ([0-9]+) runs" done "${output}")
if(NOT result EQUAL 0 OR NOT done OR CMAKE_MATCH_1 LESS_EQUAL 2)
  message(FATAL_ERROR "${FUZZER} from relative ${MODE} paths ended with ${result} after "
                      "'${done}' (more than 2 runs expected):\n${output}")
endif()
message(STATUS "${done}")
