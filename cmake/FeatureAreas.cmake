# The feature areas' graph: which sibling areas each feature area uses.
#
# The features layer is one static library per area (velmora-features-<area>). An area links the
# session layer and the sibling areas it declares in its own CMakeLists.txt with
# velmora_area_uses(<area> <uses>...), and sees the headers of those alone, so an include of an
# undeclared sibling does not compile: not even of one that a declared area uses, whether the area's
# file names it or a header of the declared area does (the uses are linked privately). The declared
# uses must form no cycle: the configure step stops at one and names it, and prints the graph.

# velmora_area_uses(<area> <uses>...): <area> (the calling folder's) uses the feature areas <uses>.
function(velmora_area_uses area)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT area STREQUAL folder)
        message(FATAL_ERROR "velmora_area_uses(${area} ...) in src/${folder}: an area declares its own uses")
    endif()
    foreach(use IN LISTS ARGN)
        if(use STREQUAL area)
            message(FATAL_ERROR "velmora_area_uses: ${area} names itself")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY VELMORA_AREA_USES_${area} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VELMORA_AREAS_WITH_USES ${area})
endfunction()

# velmora_visit_area(<area> <path>): depth-first walk of the declared uses from <area>; <path> is the
# list of areas open above it. Stops the configure step at an area that is still open.
function(velmora_visit_area area path)
    get_property(state GLOBAL PROPERTY VELMORA_AREA_STATE_${area})
    if(state STREQUAL "done")
        return()
    endif()
    if(state STREQUAL "open")
        list(FIND path ${area} at)
        list(SUBLIST path ${at} -1 loop)
        list(APPEND loop ${area})
        list(JOIN loop " -> " loop_text)
        message(FATAL_ERROR "The feature areas' declared uses form a cycle: ${loop_text}")
    endif()
    set_property(GLOBAL PROPERTY VELMORA_AREA_STATE_${area} open)
    list(APPEND path ${area})
    get_property(uses GLOBAL PROPERTY VELMORA_AREA_USES_${area})
    foreach(use IN LISTS uses)
        velmora_visit_area(${use} "${path}")
    endforeach()
    set_property(GLOBAL PROPERTY VELMORA_AREA_STATE_${area} done)
endfunction()

# velmora_check_area_graph(<areas>...): every declared use names one of <areas> (the areas that have
# features files), the uses form no cycle, and the graph is printed, one area a line with what it uses.
function(velmora_check_area_graph)
    get_property(declaring GLOBAL PROPERTY VELMORA_AREAS_WITH_USES)
    foreach(area IN LISTS declaring)
        if(NOT area IN_LIST ARGN)
            message(FATAL_ERROR "src/${area} declares uses but has no features files")
        endif()
        get_property(uses GLOBAL PROPERTY VELMORA_AREA_USES_${area})
        foreach(use IN LISTS uses)
            if(NOT use IN_LIST ARGN)
                message(FATAL_ERROR "${area} uses ${use}, which is not a feature area (no features files)")
            endif()
        endforeach()
    endforeach()
    set(areas ${ARGN})
    list(SORT areas)
    foreach(area IN LISTS areas)
        velmora_visit_area(${area} "")
    endforeach()
    message(STATUS "Feature areas and the sibling areas they use:")
    set(graph_text "")
    foreach(area IN LISTS areas)
        get_property(uses GLOBAL PROPERTY VELMORA_AREA_USES_${area})
        list(JOIN uses " " uses_text)
        if(uses_text STREQUAL "")
            set(uses_text "-")
        endif()
        message(STATUS "  ${area} -> ${uses_text}")
        string(APPEND graph_text "${area} -> ${uses_text}\n")
    endforeach()
    # The same lines for the README's drawing of the graph (scripts/readme-drawings.py), written only
    # when they change.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/area-graph.txt CONTENT "${graph_text}")
endfunction()
