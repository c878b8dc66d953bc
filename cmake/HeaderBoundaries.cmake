# Where the program's libraries may reach. Every library shows those that link it its own folder of
# headers and nothing else: the folder is linked into an include root of the library's own in the
# build tree, so an include of a folder above ("clipboard/CellPaste.h" in the model) does not
# compile. The include-boundaries test reads every include of the program against the same table,
# relative ones and Qt's included, and also holds where links cannot be made.

# The folders each folder of the program may include from, besides its own, lowest first. The core
# (model, macrofile, clipboard) is plain C++; fileio and documentjson add QtCore, richtext QtGui;
# the document layer builds on the core and fileio with QtCore and QtGui, never widgets. The Widgets
# shell's rooms each have a row of their own ("ui/grid"): a room shows only its own headers, and
# ui itself (the main window), at the top, names every room it reaches. A room's library links
# what its row names (omtmu_room), so one row gives a new room its reach in the build and in the
# include-boundaries test alike.
set(OMTMU_LAYERS
    "model:"
    "macrofile:model"
    "clipboard:model"
    "fileio:model,macrofile,clipboard"
    "documentjson:model"
    "richtext:"
    "document:model,macrofile,clipboard,fileio"
    "ui/desktop:"
    "ui/capture:model"
    "ui/print:"
    "ui/help:richtext,ui/desktop"
    "ui/grid:model,clipboard,document,ui/desktop"
    "ui/find:model,macrofile,document,ui/capture,ui/grid"
    "ui:model,macrofile,clipboard,fileio,document,ui/desktop,ui/capture,ui/print,ui/help,ui/grid,ui/find")
# The Qt modules each folder may include (its headers' folder names, such as QtCore); a folder
# missing here includes none.
set(OMTMU_QT_MODULES
    "fileio:QtCore"
    "documentjson:QtCore"
    "richtext:QtCore,QtGui"
    "document:QtCore,QtGui"
    "ui/desktop:QtCore,QtGui,QtWidgets"
    "ui/capture:QtCore,QtGui,QtWidgets"
    "ui/print:QtCore,QtGui,QtWidgets,QtPrintSupport"
    "ui/help:QtCore,QtGui,QtWidgets"
    "ui/grid:QtCore,QtGui,QtWidgets"
    "ui/find:QtCore,QtGui,QtWidgets"
    "ui:QtCore,QtGui,QtWidgets")

# The program's folder of the current CMakeLists ("model", "ui/grid").
function(omtmu_folder_of_current out)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/OstrelMacroTextMessageUtility
         ${CMAKE_CURRENT_SOURCE_DIR})
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The entries of a "name:a,b" table's row for the name, as a list ("" for none or no row).
function(omtmu_row table name out)
    set(found "")
    foreach(entry ${table})
        string(REPLACE ":" ";" parts "${entry}")
        list(GET parts 0 row)
        list(LENGTH parts count)
        if(row STREQUAL name AND count GREATER 1)
            list(GET parts 1 found)
            string(REPLACE "," ";" found "${found}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Gives a room of ui/ (the library in the current folder) its include root and links what its row
# of the tables names: each folder's library (omtmu_<folder>, "/" as "_") and each Qt module.
function(omtmu_room target)
    omtmu_expose_headers(${target})
    omtmu_folder_of_current(folder)
    omtmu_row("${OMTMU_LAYERS}" ${folder} reached)
    omtmu_row("${OMTMU_QT_MODULES}" ${folder} modules)
    get_target_property(type ${target} TYPE)
    set(scope PUBLIC)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    endif()
    foreach(name ${reached})
        string(REPLACE "/" "_" library "omtmu_${name}")
        target_link_libraries(${target} ${scope} ${library})
    endforeach()
    foreach(module ${modules})
        string(REGEX REPLACE "^Qt" "Qt6::" module ${module})
        target_link_libraries(${target} ${scope} ${module})
    endforeach()
endfunction()

# Gives the library in the current folder its include root: the folder itself, under its name
# ("model/", "ui/grid/").
function(omtmu_expose_headers target)
    omtmu_folder_of_current(folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    get_filename_component(above ${link} DIRECTORY)
    get_target_property(type ${target} TYPE)
    set(scope PUBLIC)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    endif()
    set(result 0)
    if(IS_SYMLINK ${link})
        file(READ_SYMLINK ${link} linked)
        if(NOT linked STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            file(REMOVE ${link})
        endif()
    endif()
    if(NOT IS_SYMLINK ${link})
        file(MAKE_DIRECTORY ${above})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} RESULT result SYMBOLIC)
    endif()
    if(result EQUAL 0)
        target_include_directories(${target} ${scope} ${root})
    else()
        # Windows without the right to make links: the whole source folder, held by the test only.
        message(STATUS "${target}: no link for its headers (${result}); the include-boundaries test holds its boundary")
        target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/OstrelMacroTextMessageUtility)
    endif()
endfunction()
