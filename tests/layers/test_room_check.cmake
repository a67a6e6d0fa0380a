# The check that guards the rooms of ui/: each case lays out a scratch ui/ folder (file=content
# pairs) and the check must pass or fail as the table says, failing on the right file.
#   cmake -DCHECK_SCRIPT=<check_ui_rooms.cmake> -DSCRATCH=<scratch folder>
#         -P test_room_check.cmake
cmake_minimum_required(VERSION 3.25)
set(rules "desktop:desktop|kit:kit,desktop|word_list:word_list,kit,desktop|game:game,word_list,kit,desktop")
# name | expected | file naming the fault ("-" when it passes) | file:include,file:include...
set(cases
    "kit uses desktop|pass|-|kit/a.cpp:ui/desktop/d.h,desktop/d.h:"
    "window uses kit|pass|-|word_list/m.cpp:ui/kit/a.h,kit/a.h:"
    "game opens windows|pass|-|game/w.cpp:ui/word_list/m.h,word_list/m.h:"
    "own header is no circle|pass|-|kit/a.cpp:ui/kit/a.h,kit/a.h:"
    "kit knows no window|fail|kit/a.cpp|kit/a.cpp:ui/game/w.h,game/w.h:"
    "desktop knows no kit|fail|desktop/d.cpp|desktop/d.cpp:ui/kit/a.h,kit/a.h:"
    "window knows no game|fail|word_list/m.cpp|word_list/m.cpp:ui/game/w.h,game/w.h:"
    "relative path counts|fail|kit/a.cpp|kit/a.cpp:../ui/game/w.h,game/w.h:"
    "file outside the rooms|fail|loose.cpp|loose.cpp:"
    "unknown room|fail|attic/x.cpp|attic/x.cpp:"
    "circle in a room|fail|kit/a|kit/a.cpp:ui/kit/b.h,kit/b.cpp:ui/kit/a.h,kit/a.h:,kit/b.h:"
    "longer circle|fail|kit/c|kit/a.h:ui/kit/b.h,kit/b.h:ui/kit/c.h,kit/c.h:ui/kit/a.h")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 expected)
    list(GET fields 2 culprit)
    list(GET fields 3 layout)
    file(REMOVE_RECURSE "${SCRATCH}")
    string(REPLACE "," ";" entries "${layout}")
    foreach(entry IN LISTS entries)
        string(FIND "${entry}" ":" colon)
        string(SUBSTRING "${entry}" 0 ${colon} file)
        math(EXPR after "${colon} + 1")
        string(SUBSTRING "${entry}" ${after} -1 include)
        set(body "// probe\n")
        if(include)
            string(APPEND body "#include \"${include}\"\n")
        endif()
        file(APPEND "${SCRATCH}/ui/${file}" "${body}")
    endforeach()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DUI_DIR=${SCRATCH}/ui -DROOM_RULES=${rules} -P ${CHECK_SCRIPT}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(result EQUAL 0)
        set(outcome pass)
    elseif(errors MATCHES "ui/${culprit}")
        set(outcome fail)
    else()
        set(outcome "fail on another file: ${errors}")
    endif()
    if(NOT outcome STREQUAL expected)
        message(SEND_ERROR "'${name}': expected ${expected}, got ${outcome}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the room check went wrong")
endif()
