# Runs at install time, when the prefix is known: writes one desktop-menu entry for each test.

# A desktop entry's string value: backslashes and line breaks are escaped.
function(string_value text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A path as one quoted argument of an Exec line, before that line is itself escaped as a string: inside the quotes a
# backslash, double quote, backtick and dollar sign take a backslash, and a literal percent sign is doubled.
function(quoted_argument path result)
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    string(REPLACE "`" "\\`" path "${path}")
    string(REPLACE "$" "\\$" path "${path}")
    string(REPLACE "%" "%%" path "${path}")
    set(${result} "\"${path}\"" PARENT_SCOPE)
endfunction()

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
if(prefix MATCHES "%")
    message(WARNING "The menu entries are written as the standard asks for a percent sign in \"${prefix}\", but some "
                    "desktops cannot start them. A prefix without one avoids that.")
endif()
quoted_argument("${prefix}/lib/kavlo/start-test" command)
string_value("${command}" command)
string_value("${prefix}/lib/kavlo/kavlo.png" icon)
file(STRINGS ${catalogue_listing} tests ENCODING UTF-8)
foreach(test IN LISTS tests)
    string(REGEX MATCH "^([0-9]+)\t(.*)$" line "${test}")
    string_value("${CMAKE_MATCH_2}" name)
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
