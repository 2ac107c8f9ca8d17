# cmake -DCOMPILER=<c++> -DSOURCE=<file> -DINCLUDES=<folders> -DEXPECTED=<regex> -DSTAMP=<file>
#       -P check_layer.cmake
# Compiles SOURCE with only the include folders INCLUDES; passes (and touches STAMP) when the
# compiler fails with a message matching EXPECTED, fails otherwise.
set(_flags)
foreach(_folder IN LISTS INCLUDES)
    list(APPEND _flags -I${_folder})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${_flags} ${SOURCE}
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(_result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} compiled with the include folders of a lower layer:\n${INCLUDES}")
endif()
if(NOT _output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${SOURCE} failed otherwise than by a missing header:\n${_output}")
endif()
file(TOUCH ${STAMP})
