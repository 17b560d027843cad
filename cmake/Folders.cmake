# add_folder_library(NAME USES ... WINDOWS_USE ...) makes the current folder a library, and its windows/ subfolder, if
# it has one, a second library NAME_windows that alone may use widgets.
#
# Headers are included by their path from the project's root, but that root is on no include path: a library exports
# only a link to its own folder. An include against the folders' order therefore does not compile.
function(add_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WINDOWS_USE;SUBFOLDERS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(view ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)

    list(TRANSFORM arg_SUBFOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h ${arg_SUBFOLDERS})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_USES})

    file(GLOB window_sources CONFIGURE_DEPENDS windows/*.cpp windows/*.h)
    if(window_sources)
        add_library(${name}_windows STATIC ${window_sources})
        target_link_libraries(${name}_windows PUBLIC ${name} ${arg_WINDOWS_USE})
    endif()
endfunction()

# add_program(NAME MAIN LIBRARY [SUBFOLDER]) builds a program into the program folder.
function(add_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROGRAM_FOLDER}/${ARGN})
    install(TARGETS ${name} DESTINATION lib/kavlo/${ARGN})
endfunction()
