# velmora_moc_each_header(<target>): every header of <target> that declares Q_OBJECT, Q_GADGET or
# Q_NAMESPACE gets its moc output compiled on its own, instead of in AUTOMOC's single
# mocs_compilation.cpp of the whole target. That one file was among the longest compiles of the build
# and used one core only; now the moc outputs compile side by side, and a changed header rebuilds only
# its own.
#
# Where the header has a source file of the same name beside it (X.h and X.cpp), the two compile as
# one unit: a generated file includes X.cpp and then moc_X.cpp, so the headers X.h drags in are parsed
# once, as they are when a source file ends with #include "moc_X.cpp". A header without such a source
# file gets a moc unit of its own. The source files themselves are not changed.
#
# AUTOMOC stays on for what it alone handles (a source file's own "X.moc"). The meta-type description
# of the target (qt_extract_metatypes) is collected from these moc runs' JSON beside AUTOMOC's, so
# the QML module still sees every QML_ELEMENT type.
function(velmora_moc_each_header target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    # The target's include folders and definitions, as its compiles see them: moc needs them to expand
    # the Qt macros (QML_ELEMENT and the like) that headers bring in.
    set(parameters ${out_dir}/moc_parameters)
    # One parameter file per target, however many of its sources moc reads.
    get_target_property(parameters_written ${target} VELMORA_OWN_MOC_PARAMETERS)
    if(NOT parameters_written)
        velmora_moc_parameters(${target} ${parameters})
        set_target_properties(${target} PROPERTIES VELMORA_OWN_MOC_PARAMETERS ON)
    endif()

    set(absolute_sources "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "^\\$<")
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            list(APPEND absolute_sources ${source})
        endif()
    endforeach()

    set(units "")
    set(jsons "")
    foreach(header IN LISTS absolute_sources)
        if(NOT header MATCHES "\\.h$")
            continue()
        endif()
        file(STRINGS ${header} moc_macros REGEX "(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
        if(NOT moc_macros)
            continue()
        endif()
        cmake_path(GET header PARENT_PATH header_dir)
        cmake_path(GET header_dir FILENAME folder)
        cmake_path(GET header STEM stem)
        # A source file that includes its header's moc output itself keeps it from AUTOMOC.
        set(source ${header_dir}/${stem}.cpp)
        if(source IN_LIST absolute_sources)
            file(STRINGS ${source} includes_moc REGEX "#include [\"<]moc_${stem}\\.cpp")
            if(includes_moc)
                continue()
            endif()
        endif()
        # Headers of different folders may share a name: the outputs keep the header's folder.
        set(moc_output ${out_dir}/${folder}/moc_${stem}.cpp)
        add_custom_command(OUTPUT ${moc_output} ${moc_output}.json
            COMMAND Qt6::moc @${parameters} --output-json --output-dep-file --dep-file-path ${moc_output}.d
                -o ${moc_output} ${header}
            DEPENDS ${header} ${parameters} Qt6::moc
            DEPFILE ${moc_output}.d
            COMMENT "moc ${folder}/${stem}.h"
            VERBATIM)
        set_source_files_properties(${header} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
        list(APPEND jsons ${moc_output}.json)

        # The source file of the same name, unless AUTOMOC has its own work in it.
        set(own_moc "")
        if(source IN_LIST absolute_sources)
            file(STRINGS ${source} own_moc REGEX "(Q_OBJECT|Q_GADGET|Q_NAMESPACE|\\.moc\")")
        endif()
        if(source IN_LIST absolute_sources AND NOT own_moc)
            set(unit ${out_dir}/${folder}/${stem}_with_moc.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT
                "// Generated: ${folder}/${stem}.cpp with its header's moc output, in one unit.\n#include \"${source}\"\n#include \"moc_${stem}.cpp\"\n" @ONLY)
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
            set_source_files_properties(${moc_output} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
            list(APPEND units ${moc_output} ${unit})
            # In a unity build the unit joins its folder's (cmake/UnityByArea.cmake). A bare moc output
            # stays on its own: AUTOMOC would take the unity file's include of a "moc_X.cpp" for one
            # that it has to make.
            set_source_files_properties(${unit} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${folder})
        else()
            list(APPEND units ${moc_output})
        endif()
    endforeach()
    if(units)
        set_source_files_properties(${units} TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
        target_sources(${target} PRIVATE ${units})
    endif()
    qt_extract_metatypes(${target} MANUAL_MOC_JSON_FILES ${jsons})
    velmora_moc_unit_without_pch(${target})
endfunction()

# velmora_moc_unit_without_pch(<target>): AUTOMOC's mocs_compilation.cpp of <target> compiles without
# the precompiled header. In a layer (whose headers have their own moc units) and in a test (whose moc
# output its source file includes) that file is empty, and loading a large precompiled header for an
# empty file cost about two seconds each, over a hundred times per build.
function(velmora_moc_unit_without_pch target)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# velmora_moc_parameters(<target> <file>): writes the target's include folders and definitions, as its
# compiles see them, to <file>, for moc to read with @<file>.
# With DEFINITIONS_ONLY <definitions file>, it also writes the definitions alone to that file.
function(velmora_moc_parameters target file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DEFINITIONS_ONLY" "")
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(define_lines "$<$<BOOL:${defines}>:-D$<JOIN:$<REMOVE_DUPLICATES:${defines}>,\n-D>\n>")
    file(GENERATE OUTPUT ${file} CONTENT
        "${define_lines}$<$<BOOL:${includes}>:-I$<JOIN:$<REMOVE_DUPLICATES:${includes}>,\n-I>\n>")
    if(arg_DEFINITIONS_ONLY)
        # moc takes an empty parameter file as well.
        file(GENERATE OUTPUT ${arg_DEFINITIONS_ONLY} CONTENT "${define_lines}")
    endif()
endfunction()

# velmora_moc_own_source(<target> <source>): <source> declares its own QObject classes and ends with
# #include "<name>.moc" (a test, a test runner). moc runs on it as a plain build step, and AUTOMOC and
# AUTOUIC are off for <target>. AUTOMOC's step cost about a second per target beyond moc itself
# (starting CMake, asking the compiler for its predefined macros, an empty mocs_compilation.cpp to
# compile), and it made the target's compiles wait until every library it links, and the demo server,
# were built. Over the test programs that was minutes of a two-core build.
function(velmora_moc_own_source target source)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_path(GET source STEM name)
    # Not the "<target>_moc" folder of earlier builds, whose dependency logs may still say that the
    # output depends on itself (see below).
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/own_moc/${target})
    set(parameters ${out_dir}/moc_parameters)
    set(definitions ${out_dir}/moc_definitions)
    # One pair of parameter files per target, however many of its sources moc reads.
    get_target_property(parameters_written ${target} VELMORA_OWN_MOC_PARAMETERS)
    if(NOT parameters_written)
        velmora_moc_parameters(${target} ${parameters} DEFINITIONS_ONLY ${definitions})
        set_target_properties(${target} PROPERTIES VELMORA_OWN_MOC_PARAMETERS ON)
    endif()
    set(moc_output ${out_dir}/${name}.moc)
    # The old output goes first: moc would otherwise find it through the source's own include and list
    # it in its dependency file, and the build tool refuses an output that depends on itself. moc reads
    # the source without its include folders where the output is the same either way
    # (cmake/moc-own-source.sh says when that is).
    add_custom_command(OUTPUT ${moc_output}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${moc_output}
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/moc-own-source.sh $<TARGET_FILE:Qt6::moc> ${definitions}
            ${parameters} ${moc_output}.d ${moc_output} ${source}
        DEPENDS ${source} ${parameters} ${definitions} ${PROJECT_SOURCE_DIR}/cmake/moc-own-source.sh Qt6::moc
        DEPFILE ${moc_output}.d
        COMMENT "moc ${target} ${name}.cpp"
        VERBATIM)
    # The step belongs to a target of its own with nothing to wait for: a custom command of <target>
    # itself would wait until every library <target> links is archived, and the source's compile waits
    # for the step. moc needs only the source; what it includes may not even be generated yet.
    add_custom_target(${target}_${name}_moc DEPENDS ${moc_output})
    add_dependencies(${target} ${target}_${name}_moc)
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${moc_output})
    target_include_directories(${target} PRIVATE ${out_dir})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()
