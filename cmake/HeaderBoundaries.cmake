# Where the program's libraries may reach. Every library shows those that link it its own folder of
# headers and nothing else: the folder is linked into an include root of the library's own in the
# build tree, so an include of a folder above ("clipboard/CellPaste.h" in the model) does not
# compile. The include-boundaries test reads every include of the program against the same table,
# relative ones and Qt's included, and also holds where links cannot be made.

# The folders each folder of the program may include from, besides its own, lowest first. The core
# (model, macrofile, clipboard) is plain C++; fileio and documentjson add QtCore, richtext QtGui;
# the document layer builds on the core and fileio with QtCore and QtGui, never widgets; ui, at the
# top, may include anything.
set(OMTMU_LAYERS
    "model:"
    "macrofile:model"
    "clipboard:model"
    "fileio:model,macrofile,clipboard"
    "documentjson:model"
    "richtext:"
    "document:model,macrofile,clipboard,fileio"
    "ui:*")
# The Qt modules each folder may include (its headers' folder names, such as QtCore); a folder
# missing here includes none.
set(OMTMU_QT_MODULES
    "fileio:QtCore"
    "documentjson:QtCore"
    "richtext:QtCore,QtGui"
    "document:QtCore,QtGui"
    "ui:*")

# Gives the library in the current folder its include root: the folder itself, under its name.
function(omtmu_expose_headers target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    set(result 0)
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} linked)
        if(NOT linked STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            file(REMOVE ${link})
        endif()
    endif()
    if(NOT IS_SYMLINK ${link})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} RESULT result SYMBOLIC)
    endif()
    if(result EQUAL 0)
        target_include_directories(${target} PUBLIC ${root})
    else()
        # Windows without the right to make links: the whole source folder, held by the test only.
        message(STATUS "${target}: no link for its headers (${result}); the include-boundaries test holds its boundary")
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    endif()
endfunction()
