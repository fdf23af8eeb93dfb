# A recorded bot run, replayed twice, ends in the saves the recording ended in.
# RUN: the bot's options in one string (two dives of seed 3 by default).
if(NOT RUN)
    set(RUN "--dives 2 --seed 3")
endif()
separate_arguments(RUN UNIX_COMMAND "${RUN}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --autoplay ${RUN}
                        --data-dir ${WORK}/recorded --record ${WORK}/run.replay
                        --report ${WORK}/report.json
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "recording failed: ${status}")
endif()
# The two dives end in the town, not at the safety limit.
file(READ ${WORK}/report.json report)
if(NOT report MATCHES "\"endReason\": \"goal\"")
    message(FATAL_ERROR "the recorded run did not end after its dives: ${report}")
endif()
file(GLOB saves RELATIVE ${WORK}/recorded ${WORK}/recorded/*.bytes)
# A backup holds whichever earlier state the disk last rotated out; saves that
# wait for a slow disk coalesce, so that state depends on the disk's speed.
# A backup must still be a good record.
set(backups ${saves})
list(FILTER saves EXCLUDE REGEX "_bk\\.bytes$")
list(FILTER backups INCLUDE REGEX "_bk\\.bytes$")
if(NOT saves)
    message(FATAL_ERROR "the recorded run wrote no saves")
endif()
foreach(run first second)
    execute_process(COMMAND ${GAME} --headless --replay ${WORK}/run.replay
                            --data-dir ${WORK}/${run}
                    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "replay ${run} failed: ${errors}")
    endif()
    foreach(save ${saves})
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                                ${WORK}/recorded/${save} ${WORK}/${run}/${save}
                        RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "replay ${run} ended with another ${save}")
        endif()
    endforeach()
    foreach(backup ${backups})
        execute_process(COMMAND ${GAME} --dump-save ${WORK}/${run}/${backup}
                        OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "replay ${run} left a bad ${backup}: ${errors}")
        endif()
    endforeach()
endforeach()
