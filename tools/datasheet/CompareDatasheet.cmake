# cmake -DTOOL=datasheet -DCASE=x.qzv -P CompareDatasheet.cmake
# Runs the tool on a case file and compares its output with x.datasheet.txt beside it. With
# QUIRASOL_UPDATE_GOLDEN set in the environment, the output first replaces that file whole
# when it differs, as the tests' own golden files are renewed. The messages shown on the way
# must show no "NaN" or "Infinito".
get_filename_component(dir ${CASE} DIRECTORY)
get_filename_component(name ${CASE} NAME_WE)
set(golden ${dir}/${name}.datasheet.txt)
execute_process(COMMAND ${TOOL} ${CASE} OUTPUT_VARIABLE actual ERROR_VARIABLE asked
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "datasheet ${CASE} ended with ${rc}")
endif()
# No message on the way shows a value that is no number.
if(asked MATCHES "NaN|Infinito")
    message(FATAL_ERROR "datasheet ${CASE} asked: ${asked}")
endif()
if(EXISTS ${golden})
    file(READ ${golden} expected)
else()
    set(expected "")
endif()
if(DEFINED ENV{QUIRASOL_UPDATE_GOLDEN} AND NOT (EXISTS ${golden} AND actual STREQUAL expected))
    # Written beside it and renamed: the tests that share the file may read it meanwhile.
    file(WRITE ${golden}.new "${actual}")
    file(RENAME ${golden}.new ${golden})
    message(STATUS "renewed ${golden}")
    set(expected "${actual}")
endif()
if(NOT EXISTS ${golden} OR NOT actual STREQUAL expected)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.txt "${actual}")
    message(FATAL_ERROR "data sheet of ${CASE} differs from ${golden}; "
        "got ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual.txt")
endif()
