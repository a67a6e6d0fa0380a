# The layers core <- net <- ui, as the build enforces them.
#
# No target has the source root on its include path. Each folder gets an include root in the
# build tree that holds a single link, named after the folder, to that folder; a library puts
# its own root on its public include path. So "core/x.h" resolves for everything that links
# the core library, while a core file that includes "ui/kit/x.h" does not compile.
function(tilewise_include_root folder out_var)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# The Qt modules that a layer's files may include; every other Qt module is off limits, the
# GUI ones above all. The link libraries already keep most such headers off the include path,
# but <QtWidgets/QWidget> still resolves through Qt's own include root, so the sources are read
# before the library compiles: the build fails while a file breaks the rule.
#   tilewise_check_layer(<library> <folder> QT <modules...> LAYERS <folders it may include>)
function(tilewise_check_layer library folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "QT;LAYERS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(JOIN arg_QT "," allowed_qt)
    list(JOIN arg_LAYERS "," allowed_layers)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${library}_layer_check.stamp)
    set(script ${CMAKE_SOURCE_DIR}/cmake/check_layer_includes.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${CMAKE_SOURCE_DIR}/${folder}
                -DALLOWED_QT=${allowed_qt} -DALLOWED_LAYERS=${allowed_layers}
                -DQT_HEADERS=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of ${folder}/"
        VERBATIM)
    add_custom_target(${library}_layer_check DEPENDS ${stamp})
    add_dependencies(${library} ${library}_layer_check)
endfunction()

# The rooms inside ui/ (see cmake/check_ui_rooms.cmake): read before the library compiles, so
# that the build fails while a file includes a room it must not, or files include each other
# in a circle.
#   tilewise_check_ui_rooms(<library> "<room:rooms>;...")
function(tilewise_check_ui_rooms library rules)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.h)
    list(JOIN rules "|" joined)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${library}_room_check.stamp)
    set(script ${CMAKE_SOURCE_DIR}/cmake/check_ui_rooms.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DUI_DIR=${CMAKE_SOURCE_DIR}/ui -DROOM_RULES=${joined}
                -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${script}
        COMMENT "Checking the rooms of ui/"
        VERBATIM)
    add_custom_target(${library}_room_check DEPENDS ${stamp})
    add_dependencies(${library} ${library}_room_check)
endfunction()
