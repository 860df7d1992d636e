# The few kinds of target that the project has.

# Qt's include paths and definitions are the same for every target, so that all can share one precompiled header.
add_library(velbor_settings INTERFACE)
target_include_directories(velbor_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(velbor_settings INTERFACE Qt6::Widgets Qt6::Network)

add_library(velbor_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(velbor_pch PRIVATE velbor_settings)
target_precompile_headers(velbor_pch PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QEasingCurve> <QGraphicsItem> <QHash> <QPainter> <QPixmap> <QString> <QStringList>)

# velbor_library(<name> SOURCES <file>... [USES <library>...]) makes the library velbor_<name>.
function(velbor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_library(velbor_${name} STATIC ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    list(TRANSFORM ARG_USES PREPEND velbor_)
    target_link_libraries(velbor_${name} PUBLIC velbor_settings ${ARG_USES})
    target_precompile_headers(velbor_${name} REUSE_FROM velbor_pch)
endfunction()

# velbor_program(<name> SOURCES <file>... USES <library>...) makes a program that finds the content beside itself.
function(velbor_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    list(TRANSFORM ARG_USES PREPEND velbor_)
    target_link_libraries(${name} PRIVATE velbor_settings ${ARG_USES})
    add_dependencies(${name} content)
endfunction()
