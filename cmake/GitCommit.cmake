# The commit the sources are checked out at, for `gorvane --version`; a new
# commit configures again. GORVANE_COMMIT set by hand (a source tarball) wins;
# outside a git checkout it is "unknown".
function(gorvane_git_commit out)
    if(GORVANE_COMMIT)
        set(${out} ${GORVANE_COMMIT} PARENT_SCOPE)
        return()
    endif()
    set(commit unknown)
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(
            COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE head RESULT_VARIABLE failed
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT failed)
            set(commit ${head})
            execute_process(
                COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path HEAD
                        --git-path logs/HEAD
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE watched OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            string(REPLACE "\n" ";" watched "${watched}")
            foreach(file IN LISTS watched)
                if(EXISTS ${file})
                    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                        CMAKE_CONFIGURE_DEPENDS ${file})
                endif()
            endforeach()
        endif()
    endif()
    set(${out} ${commit} PARENT_SCOPE)
endfunction()
