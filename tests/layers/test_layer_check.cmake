# The include check that guards the layers: each line below goes alone into a file of a
# scratch core/ or net/ folder, and the check must pass or fail as the table says.
#   cmake -DCHECK_SCRIPT=<check_layer_includes.cmake> -DQT_HEADERS=<Qt's include root>
#         -DSCRATCH=<scratch folder> -P test_layer_check.cmake
cmake_minimum_required(VERSION 3.25)
set(cases
    "core|pass|#include <QString>"
    "core|pass|#include <QtCore/QSaveFile>"
    "core|pass|#include <qglobal.h>"
    "core|pass|#include <queue>"
    "core|pass|#include \"core/finders.h\""
    "core|fail|#include <QWidget>"
    "core|fail|#include <QtWidgets/QWidget>"
    "core|fail|#include <QtWidgets>"
    "core|fail|#include <qwidget.h>"
    "core|fail|#include <QApplication>"
    "core|fail|#include <QColor>"
    "core|fail|#include <QPrinter>"
    "core|fail|#include <QSoundEffect>"
    "core|fail|  #  include <QGuiApplication>"
    "core|fail|#include <QNetworkReply>"
    "core|fail|#include \"ui/window1.h\""
    "core|fail|#include \"../ui/window1.h\""
    "core|fail|#include \"net/update_document.h\""
    "net|pass|#include <QNetworkAccessManager>"
    "net|pass|#include \"core/finders.h\""
    "net|fail|#include <QPixmap>"
    "net|fail|#include <ui/update_window.h>")
set(net_allowed_qt QtCore,QtNetwork)
set(net_allowed_layers core,net)
set(core_allowed_qt QtCore)
set(core_allowed_layers core)

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 layer)
    list(GET fields 1 expected)
    list(GET fields 2 line)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(MAKE_DIRECTORY "${SCRATCH}/core" "${SCRATCH}/net" "${SCRATCH}/ui")
    file(WRITE "${SCRATCH}/${layer}/probe.cpp" "// probe\n${line}\nint probe();\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${SCRATCH}/${layer}
                -DALLOWED_QT=${${layer}_allowed_qt} -DALLOWED_LAYERS=${${layer}_allowed_layers}
                -DQT_HEADERS=${QT_HEADERS} -P ${CHECK_SCRIPT}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(result EQUAL 0)
        set(outcome pass)
    else()
        set(outcome fail)
        # A failure must be the verdict on the line, not a broken check.
        if(NOT errors MATCHES "probe.cpp: #include")
            set(outcome "broken: ${errors}")
        endif()
    endif()
    if(NOT outcome STREQUAL expected)
        message(SEND_ERROR "${layer}/ with '${line}': expected ${expected}, got ${outcome}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the layer check went wrong")
endif()
