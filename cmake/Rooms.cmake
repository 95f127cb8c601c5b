set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
add_custom_target(lint-views)

# tirvo_room(<name> [VIEWS <uri>] [SHARES <library>...] [USES <library>...])
#
# Makes the library tirvo_<name> of the sources in the current folder. SHARES are the libraries
# that show in its headers, USES those that don't. With VIEWS, the files in views/ become that QML
# module, compiled to bytecode.
function(tirvo_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "VIEWS" "SHARES;USES")
    set(target tirvo_${name})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_SHARES} PRIVATE ${arg_USES})
    if(arg_VIEWS)
        tirvo_views(${target}_views ${arg_VIEWS})
        target_link_libraries(${target} PRIVATE ${target}_views)
    endif()
endfunction()

# Views are a library of their own, so that a room's C++ never sees Qt Quick through them.
function(tirvo_views target uri)
    file(GLOB views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} views/*.qml)
    file(GLOB art CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} views/*.svg)
    foreach(path IN LISTS views art)
        cmake_path(GET path FILENAME name)
        set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /views
        NO_PLUGIN NO_LINT NO_GENERATE_QMLTYPES QML_FILES ${views} RESOURCES ${art})

    # qmllint reads the copies, because only they lie beside their module's qmldir.
    string(REPLACE "." "/" folder ${uri})
    file(WRITE ${QT_QML_OUTPUT_DIRECTORY}/${folder}/${target}.qmltypes
        "import QtQuick.tooling 1.2\nModule {}\n")
    list(TRANSFORM views REPLACE "^views" ${QT_QML_OUTPUT_DIRECTORY}/${folder})
    add_custom_target(${target}_lint
        COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${views}
        DEPENDS ${target} tirvo_display)
    add_dependencies(lint-views ${target}_lint)
endfunction()

# tirvo_tests(<folder> <library>...): the test program of tests/<folder>.
function(tirvo_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test-${folder} ${sources})
    set_target_properties(test-${folder} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_compile_options(test-${folder} PRIVATE -O0)
    target_link_libraries(test-${folder} PRIVATE ${ARGN})
    gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
