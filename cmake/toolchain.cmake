# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_definitions(QT_NO_KEYWORDS QT_NO_DEBUG)
# Sums of numbers that a server chose may overflow: with -fwrapv that gives a wrong figure, never undefined behaviour.
add_compile_options(-fPIC -fwrapv -Wall -Wextra -Wpedantic $<$<BOOL:${VELBOR_WERROR}>:-Werror>)

if(VELBOR_SANITIZERS)
    add_compile_options(-fsanitize=${VELBOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELBOR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout, so that all checkouts share one cache. The inode cache spares hashing the
    # precompiled header anew for every source, which takes a second.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
