# Installs into a scratch prefix and builds the .deb, then checks what both contain.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(pruefe_befehl)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
    endif()
    set(AUSGABE "${out}" PARENT_SCOPE)
endfunction()

# The program must find its libraries in the system's directories, not through a path baked in.
function(pruefe_ohne_runpath programm)
    pruefe_befehl(readelf -d ${programm})
    if(AUSGABE MATCHES "RUNPATH|RPATH")
        message(FATAL_ERROR "${programm} carries a library search path:\n${AUSGABE}")
    endif()
endfunction()

# gzip -n: no file name (flag 0x08) and a zero time stamp, or the package differs from build to build.
function(pruefe_gzip_ohne_zeitstempel datei)
    file(READ ${datei} kopf LIMIT 8 HEX)
    string(SUBSTRING "${kopf}" 6 2 flaggen)
    string(SUBSTRING "${kopf}" 8 8 zeit)
    math(EXPR name_gesetzt "0x${flaggen} & 8")
    if(NOT zeit STREQUAL "00000000" OR NOT name_gesetzt EQUAL 0)
        message(FATAL_ERROR "${datei} keeps a name or time stamp (header ${kopf})")
    endif()
endfunction()

set(erwartet bin/astorama
             share/applications/de.astorama.Astorama.desktop
             share/metainfo/de.astorama.Astorama.metainfo.xml
             share/icons/hicolor/scalable/apps/astorama.svg
             share/man/man1/astorama.1.gz
             share/doc/astorama/copyright
             share/doc/astorama/changelog.gz)
foreach(groesse 16 22 24 32 48 64 128 256)
    list(APPEND erwartet share/icons/hicolor/${groesse}x${groesse}/apps/astorama.png)
endforeach()

pruefe_befehl(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
foreach(datei IN LISTS erwartet)
    if(NOT EXISTS ${WORK_DIR}/prefix/${datei})
        message(FATAL_ERROR "cmake --install did not install ${datei}")
    endif()
endforeach()
pruefe_ohne_runpath(${WORK_DIR}/prefix/bin/astorama)
# lintian's overrides belong to the package alone, not to an install below another prefix.
if(EXISTS ${WORK_DIR}/prefix/share/lintian)
    message(FATAL_ERROR "cmake --install put lintian's overrides below ${WORK_DIR}/prefix/share/lintian")
endif()
foreach(datei share/man/man1/astorama.1.gz share/doc/astorama/changelog.gz)
    pruefe_gzip_ohne_zeitstempel(${WORK_DIR}/prefix/${datei})
endforeach()

pruefe_befehl(cpack -G DEB -B ${WORK_DIR}/deb --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB pakete ${WORK_DIR}/deb/*.deb)
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
    message(FATAL_ERROR "expected one .deb, found: ${pakete}")
endif()
pruefe_befehl(dpkg-deb --contents ${pakete})
foreach(datei IN LISTS erwartet)
    string(FIND "${AUSGABE}" "./usr/${datei}" pos)
    if(pos EQUAL -1)
        message(FATAL_ERROR ".deb lacks /usr/${datei}:\n${AUSGABE}")
    endif()
endforeach()
string(FIND "${AUSGABE}" "./usr/share/lintian/overrides/astorama" pos)
if(pos EQUAL -1)
    message(FATAL_ERROR ".deb lacks lintian's overrides:\n${AUSGABE}")
endif()
pruefe_befehl(dpkg-deb -x ${pakete} ${WORK_DIR}/entpackt)
pruefe_ohne_runpath(${WORK_DIR}/entpackt/usr/bin/astorama)

pruefe_befehl(dpkg-deb --field ${pakete} Depends)
foreach(abhaengigkeit libqt6widgets6 libqrencode4 qt6-translations-l10n fonts-liberation fonts-dejavu-core)
    if(NOT AUSGABE MATCHES "(^|, )${abhaengigkeit}( |,|$)")
        message(FATAL_ERROR ".deb does not depend on ${abhaengigkeit}: ${AUSGABE}")
    endif()
endforeach()
