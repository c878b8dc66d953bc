# The program does not load Qt's printing library when it starts: the print preview is a module
# of its own, loaded at the first Print. Reads the libraries the program file names.
#
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<program file> -P NoPrintingAtStart.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^\n]+" needed "${headers}")
if(NOT needed)
    message(FATAL_ERROR "${PROGRAM} names no libraries: not a program file ${OBJDUMP} reads")
endif()
foreach(library ${needed})
    if(library MATCHES "PrintSupport")
        message(FATAL_ERROR "${PROGRAM} loads Qt's printing library at start: ${library}")
    endif()
endforeach()
message("${PROGRAM} loads: ${needed}")
