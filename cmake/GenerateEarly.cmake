# Generated files without the wait for linked libraries.
#
# Under Ninja, CMake runs a target's custom commands (moc, the meta-type description, the QML
# compiler, the QML type registrar) only once every library the target links is built and archived,
# in case a command runs a program the build makes. None of ours does: they run Qt's tools on sources
# and on each other's outputs, which their own dependencies name. The wait made the core's layers
# build one after the other, each layer's generated files (and so all its compiles) waiting for the
# whole layer below, and the QML module and the tests wait for the whole core; most of a many-core
# build ran on one or two cores.
#
# A custom command that two targets of its folder use waits only for what both wait for. Giving the
# generated files also to a target that links nothing therefore lifts the wait, and changes nothing
# else: a compile still waits for the generated files it reads (the layers below publish theirs to it
# as before), and a link still waits for every library it links. AUTOMOC's own step is lifted by
# CMAKE_AUTOGEN_ORIGIN_DEPENDS (set off in the top CMakeLists.txt).

# velmora_generate_early(<target>): the files that custom commands of <target>'s folder generate for
# <target> are made as soon as their own inputs are there. Call it in the folder that defines
# <target>, after everything that adds generated sources to it.
function(velmora_generate_early target)
    # Other generators order custom commands their own way; only Ninja's waits this way.
    if(NOT CMAKE_GENERATOR MATCHES "Ninja")
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(generated "")
    foreach(source IN LISTS sources)
        # AUTOMOC's outputs belong to its own step; a generator expression names no file here.
        if(source MATCHES "^\\$<" OR source MATCHES "_autogen/")
            continue()
        endif()
        cmake_path(IS_PREFIX binary_dir "${source}" NORMALIZE in_build_folder)
        if(in_build_folder)
            list(APPEND generated ${source})
        endif()
    endforeach()
    if(generated)
        add_custom_target(${target}_generated_early DEPENDS ${generated})
    endif()
endfunction()
