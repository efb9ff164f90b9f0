# Unity builds by area: the source files of one area (one folder) that go into the same library compile
# as one unit, so the headers, templates and inline functions they share are parsed and generated once
# per area instead of once per file. In the core that halves the compile work of the layers.
#
# The one rule for code in such a library: a name that a source file keeps to itself (in an anonymous
# namespace, or a static function or variable) must not be used for another such name by another source
# file of the same folder and library. Give such helpers a name that says what they are for. The
# configure step checks that rule (scripts/check-unity-names.py) and names the files and the name when
# it is broken; the compile of the area's unit would fail there anyway, with a less clear message. A
# file whose point is short file-local names (a table) can compile on its own instead: give it the
# source property SKIP_UNITY_BUILD_INCLUSION in its area's CMakeLists.txt (src/api does for API.cpp).
#
# -DVELMORA_UNITY_BUILD=OFF compiles every file on its own again (quicker when one file is edited
# over and over; the check still runs).
option(VELMORA_UNITY_BUILD "Compile the source files of each area of a library as one unit" ON)

# velmora_unity_by_area(<target>): the sources of <target> that velmora_unity_group() puts into an
# area compile as one unit per area.
function(velmora_unity_by_area target)
    if(VELMORA_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
    set_property(GLOBAL APPEND PROPERTY VELMORA_UNITY_TARGETS ${target})
endfunction()

# velmora_unity_group(<target> <file> <area>): <file> (a source file of <target>, absolute path)
# compiles in the unit of <area>. Headers are passed over.
function(velmora_unity_group target file area)
    if(NOT file MATCHES "\\.(cpp|cxx|cc)$")
        return()
    endif()
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${area})
    set_property(GLOBAL APPEND PROPERTY VELMORA_UNITY_FILES_${target} "${area}=${file}")
endfunction()

# velmora_check_unity_names(): runs the check of the rule above over every unit of every library that
# velmora_unity_by_area() named. Called once, after all of them are defined.
function(velmora_check_unity_names)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_property(targets GLOBAL PROPERTY VELMORA_UNITY_TARGETS)
    set(list_file ${CMAKE_BINARY_DIR}/unity-units.txt)
    set(lines "")
    foreach(target IN LISTS targets)
        get_property(files GLOBAL PROPERTY VELMORA_UNITY_FILES_${target})
        foreach(entry IN LISTS files)
            string(REGEX REPLACE "^[^=]*=" "" file "${entry}")
            get_source_file_property(alone ${file} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
            if(NOT alone)
                string(APPEND lines "${target}:${entry}\n")
            endif()
        endforeach()
    endforeach()
    file(WRITE ${list_file} "${lines}")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-unity-names.py ${list_file}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${output}")
    endif()
    # The same check as a test, for an edit that the build picks up without a new configure.
    add_test(NAME unity_names
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-unity-names.py ${list_file})
    set_tests_properties(unity_names PROPERTIES COST ${VELMORA_CHECK_COST} FIXTURES_REQUIRED netguard)
    # The check itself refuses a clash and passes names that differ (fixtures in tests/unity/).
    add_test(NAME unity_names_selftest
        COMMAND ${PROJECT_SOURCE_DIR}/tests/unity/selftest.sh ${PROJECT_SOURCE_DIR}/scripts/check-unity-names.py)
    set_tests_properties(unity_names_selftest PROPERTIES FIXTURES_REQUIRED netguard)
endfunction()
