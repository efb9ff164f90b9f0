cmake_minimum_required(VERSION 3.25)
# Run with cmake -P: three areas whose declared uses close a loop. The graph check must stop and
# name the loop.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/FeatureAreas.cmake)
function(declare area)
    set(CMAKE_CURRENT_SOURCE_DIR /src/${area})
    velmora_area_uses(${area} ${ARGN})
endfunction()
declare(course media)
declare(viewers course)
declare(media viewers)
velmora_check_area_graph(course media viewers)
