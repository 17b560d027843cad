# Runs at install time, when the prefix is known: writes one desktop-menu entry for each test.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
file(STRINGS ${catalogue_listing} tests ENCODING UTF-8)
foreach(test IN LISTS tests)
    string(REGEX MATCH "^([0-9]+)\t(.*)$" line "${test}")
    set(entry ${prefix}/share/applications/kavlo-${CMAKE_MATCH_1}.desktop)
    message(STATUS "Installing: $ENV{DESTDIR}${entry}")
    file(WRITE $ENV{DESTDIR}${entry} "[Desktop Entry]
Type=Application
Name=${CMAKE_MATCH_2}
Comment=Kavlo practice test
Exec=\"${prefix}/lib/kavlo/start-test\" ${CMAKE_MATCH_1}
Icon=${prefix}/lib/kavlo/kavlo.png
Categories=Education;
")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${entry})
endforeach()
