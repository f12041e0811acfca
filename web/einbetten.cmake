# Makes astorama.html: the page with its style, its module and the emscripten module
# (wasm included) inline, so that it runs from file://, where a module cannot import
# another file. Called as cmake -DSEITE= -DSTIL= -DSKRIPT= -DERKLAERUNG= -DKERN= -DZIEL= -P einbetten.cmake
file(READ "${SEITE}" seite)
file(READ "${STIL}" stil)
file(READ "${SKRIPT}" skript)
file(READ "${KERN}" kern)
file(READ "${ERKLAERUNG}" erklaerung)

set(stil_verweis "<link rel=\"stylesheet\" href=\"astorama.css\">")
set(skript_verweis "<script type=\"module\" src=\"astorama.js\"></script>")
set(kern_import "const ladeKern = async () => (await import(\"./astorama-kern.js\")).default;")
set(kern_inline "const ladeKern = async () => AstoramaKern;")
set(kern_export "export default AstoramaKern;")
set(erklaerung_import "import { erstelleErklaerung } from \"./erklaerung.js\";")
set(erklaerung_export "export function erstelleErklaerung(")

foreach(paar "seite;stil_verweis" "seite;skript_verweis" "skript;kern_import" "kern;kern_export"
        "skript;erklaerung_import" "erklaerung;erklaerung_export")
    list(GET paar 0 text)
    list(GET paar 1 stelle)
    string(FIND "${${text}}" "${${stelle}}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "einbetten.cmake: '${${stelle}}' fehlt")
    endif()
endforeach()

string(REPLACE "${kern_import}" "${kern_inline}" skript "${skript}")
string(REPLACE "${kern_export}" "" kern "${kern}")
# The explanation's module in a scope of its own, so its names meet none of the page's.
string(REPLACE "${erklaerung_export}" "function erstelleErklaerung(" erklaerung "${erklaerung}")
string(FIND "${erklaerung}" "export " position)
if(NOT position EQUAL -1)
    message(FATAL_ERROR "einbetten.cmake: erklaerung.js exportiert mehr als erstelleErklaerung")
endif()
string(REPLACE "${erklaerung_import}"
    "const { erstelleErklaerung } = (() => {\n${erklaerung}\nreturn { erstelleErklaerung };\n})();" skript "${skript}")
string(TOLOWER "${stil}${skript}${kern}" alles)
string(FIND "${alles}" "</s" position)
if(NOT position EQUAL -1)
    message(FATAL_ERROR "einbetten.cmake: ein eingebetteter Text enthält '</s' und würde sein Element beenden")
endif()

string(REPLACE "${stil_verweis}" "<style>\n${stil}</style>" seite "${seite}")
string(REPLACE "${skript_verweis}" "<script type=\"module\">\n${kern}\n${skript}</script>" seite "${seite}")
file(WRITE "${ZIEL}" "${seite}")
