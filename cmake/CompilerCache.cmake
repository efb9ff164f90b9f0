# Compiles through Debian's ccache when it is installed, so that a clean clone rebuilds from the cache
# what another clone (or an earlier run) already compiled. -DVELMORA_COMPILER_CACHE=OFF compiles
# without it; a launcher given on the command line (-DCMAKE_CXX_COMPILER_LAUNCHER=...) is kept.
#
# The cache's folder is ccache's own (CCACHE_DIR, or ~/.cache/ccache), outside the clone. Paths under
# the clone are hashed relative to it, and the compile folder not at all, so two clones at different
# paths share their hits; the price is that a hit's debug information names the folder of the clone
# that compiled it first. Precompiled headers are cached only when ccache may overlook their defines
# and time macros, and generated headers (moc's, the QML caches') are as new as the compile that
# reads them, which ccache would otherwise refuse to cache.
option(VELMORA_COMPILER_CACHE "Compile through ccache when it is installed" ON)

if(VELMORA_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(VELMORA_CCACHE_PROGRAM ccache)
    if(VELMORA_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env
            CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
            CCACHE_NOHASHDIR=true
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${VELMORA_CCACHE_PROGRAM})
        # What a compile reads must not name the clone either: __FILE__ (QtTest's failure lines, the
        # tests' registration) is written relative to the clone, and the generators run with Qt's hash
        # seed fixed, so that qmlcachegen writes a screen's compiled code in the same order every run
        # (with a random seed its locals come out in another order each time and nothing hits).
        add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=>")
        set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env QT_HASH_SEED=0")
        message(STATUS "Compiling through ${VELMORA_CCACHE_PROGRAM}")
    else()
        message(STATUS "ccache is not installed: compiling without a cache")
    endif()
endif()
