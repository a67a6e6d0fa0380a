# Fails when a C++ file of the tree is not as .clang-format lays it out; lists the files.
#   cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<tree> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG_FORMAT OR CLANG_FORMAT MATCHES "NOTFOUND$")
    message(FATAL_ERROR "clang-format is not installed (tools/install-deps.sh installs it)")
endif()
file(GLOB_RECURSE sources LIST_DIRECTORIES false
    ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h
    ${SOURCE_DIR}/net/*.cpp ${SOURCE_DIR}/net/*.h
    ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
    ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
    ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h
    ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h)
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()
set(unformatted "")
foreach(source IN LISTS sources)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${source}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        string(APPEND unformatted "  ${name}\n")
    endif()
endforeach()
if(unformatted)
    message(FATAL_ERROR "Not formatted as .clang-format says (run clang-format -i on them):\n${unformatted}")
endif()
message(STATUS "${count} files formatted as .clang-format says")
