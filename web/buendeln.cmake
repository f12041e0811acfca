# Makes the page's start module one script: the modules it imports (MODULE, a list) go
# before it, each in a scope of its own, so that its names meet none of the others', and
# what it exports is given as its import would give it. The page then starts with one
# request, and the minifier sees the whole window at once. The modules import each other
# and the start module imports them only as `import { … } from "./name.js";`, and they
# export only functions and constants. Called as
# cmake -DSTART= -DMODULE= -DZIEL= -P buendeln.cmake
file(READ "${START}" start)
set(texte "")
foreach(modul ${MODULE})
    get_filename_component(name "${modul}" NAME)
    file(READ "${modul}" text)
    string(APPEND texte "${text}")
    list(APPEND namen "${name}")
endforeach()

set(import_muster "(^|\n)import {[^}]*} from \"\\./([A-Za-z0-9_]+\\.js)\";")
# (The matches without their ";", which would split the list.)
string(REGEX MATCHALL "} from \"\\./[A-Za-z0-9_]+\\.js\"" importe "${start}${texte}")
foreach(import ${importe})
    string(REGEX REPLACE "} from \"\\./([A-Za-z0-9_]+\\.js)\"" "\\1" name "${import}")
    list(FIND namen "${name}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "buendeln.cmake: ${name} wird importiert, ist aber keins der Module")
    endif()
endforeach()

string(REGEX REPLACE "${import_muster}" "\\1" start "${start}")
set(gebuendelt "")
foreach(modul ${MODULE})
    get_filename_component(name "${modul}" NAME)
    file(READ "${modul}" text)
    string(REGEX REPLACE "${import_muster}" "\\1" text "${text}")
    string(REGEX MATCHALL "(^|\n)export (async function|function|const) [A-Za-z0-9_]+" exporte "${text}")
    string(REGEX REPLACE "(^|\n)export (async function|function|const) " "\\1\\2 " text "${text}")
    string(REGEX MATCH "(^|\n)(import|export)[ {]" rest "${text}")
    if(NOT exporte OR rest)
        message(FATAL_ERROR "buendeln.cmake: ${name} importiert oder exportiert anders als erwartet")
    endif()
    string(REGEX REPLACE "(^|\n)export (async function|function|const) " "" exporte "${exporte}")
    string(REPLACE ";" ", " exporte "${exporte}")
    # By place, not by name: the minifier then shortens the names.
    string(APPEND gebuendelt "// ${name}\nconst [${exporte}] = (() => {\n${text}\nreturn [${exporte}];\n})();\n\n")
endforeach()
string(REGEX MATCH "(^|\n)(import|export)[ {]" rest "${start}")
if(rest)
    message(FATAL_ERROR "buendeln.cmake: ${START} importiert oder exportiert anders als erwartet")
endif()
file(WRITE "${ZIEL}" "${gebuendelt}${start}")
