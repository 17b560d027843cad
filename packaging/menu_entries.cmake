# Runs at install time, when the prefix is known: writes one desktop-menu entry for each test.

# Replaces in `text`, in turn, each of the pairs that follow it: what is found, then what it becomes.
function(replace_each result text)
    math(EXPR last "${ARGC} - 1")
    foreach(found RANGE 2 ${last} 2)
        math(EXPR becomes "${found} + 1")
        string(REPLACE "${ARGV${found}}" "${ARGV${becomes}}" text "${text}")
    endforeach()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A desktop entry's string value: backslashes and line breaks are escaped.
function(string_value result text)
    replace_each(text "${text}" "\\" "\\\\" "\n" "\\n" "\t" "\\t" "\r" "\\r")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
if(prefix MATCHES "%")
    message(WARNING "The menu entries are written as the standard asks for a percent sign in \"${prefix}\", but some "
                    "desktops cannot start them. A prefix without one avoids that.")
endif()
# The program is one quoted argument of the Exec line, which is then escaped as a string: inside the quotes a backslash,
# double quote, backtick and dollar sign take a backslash, and a literal percent sign is doubled.
replace_each(command "${prefix}/lib/kavlo/start-test" "\\" "\\\\" "\"" "\\\"" "`" "\\`" "$" "\\$" "%" "%%")
string_value(command "\"${command}\"")
string_value(icon "${prefix}/lib/kavlo/kavlo.png")
file(STRINGS ${catalogue_listing} tests ENCODING UTF-8)
foreach(test IN LISTS tests)
    string(REGEX MATCH "^([0-9]+)\t(.*)$" line "${test}")
    string_value(name "${CMAKE_MATCH_2}")
    set(entry ${prefix}/share/applications/kavlo-${CMAKE_MATCH_1}.desktop)
    message(STATUS "Installing: $ENV{DESTDIR}${entry}")
    file(WRITE $ENV{DESTDIR}${entry} "[Desktop Entry]
Type=Application
Name=${name}
Comment=Kavlo practice test
Exec=${command} ${CMAKE_MATCH_1}
Icon=${icon}
Categories=Education;
")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${entry})
endforeach()
