# add_folder_library(NAME USES ... WINDOWS_USE ...) makes the current folder a library, and its windows/ subfolder, if
# it has one, a second library NAME_windows that alone may use widgets.
#
# Headers are included by their path from the project's root, but that root is on no include path: a library exports
# only a view of its own folder. An include against the folders' order therefore does not compile. The library's view
# leaves out windows/, which only NAME_windows sees, so neither can a rule include a window's header, of its own folder
# or of one below it.
function(add_folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WINDOWS_USE;SUBFOLDERS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(view ${CMAKE_CURRENT_BINARY_DIR}/rules_view)
    set(windows_view ${CMAKE_CURRENT_BINARY_DIR}/windows_view)
    # The views hold links only, and removing a link leaves what it points to alone.
    file(REMOVE_RECURSE ${view} ${windows_view})
    file(MAKE_DIRECTORY ${view}/${folder} ${windows_view}/${folder})
    file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(REMOVE_ITEM entries windows CMakeLists.txt)
    foreach(entry IN LISTS entries)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${view}/${folder}/${entry} SYMBOLIC)
    endforeach()

    list(TRANSFORM arg_SUBFOLDERS APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h ${arg_SUBFOLDERS})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_USES})

    file(GLOB window_sources CONFIGURE_DEPENDS windows/*.cpp windows/*.h)
    if(window_sources)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/windows ${windows_view}/${folder}/windows SYMBOLIC)
        add_library(${name}_windows STATIC ${window_sources})
        target_include_directories(${name}_windows PUBLIC ${windows_view})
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
