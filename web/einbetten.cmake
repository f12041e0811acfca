# Makes astorama.html: the page with its style, its module and the emscripten module
# (wasm included) inline, so that it runs from file://, where a module cannot import
# another file. Called as cmake -DSEITE= -DSTIL= -DSKRIPT= -DKERN= -DZIEL= -P einbetten.cmake
file(READ "${SEITE}" seite)
file(READ "${STIL}" stil)
file(READ "${SKRIPT}" skript)
file(READ "${KERN}" kern)

set(stil_verweis "<link rel=\"stylesheet\" href=\"astorama.css\">")
set(skript_verweis "<script type=\"module\" src=\"astorama.js\"></script>")
set(kern_import "const ladeKern = async () => (await import(\"./astorama-kern.js\")).default;")
set(kern_inline "const ladeKern = async () => AstoramaKern;")
set(kern_export "export default AstoramaKern;")

foreach(paar "seite;stil_verweis" "seite;skript_verweis" "skript;kern_import" "kern;kern_export")
    list(GET paar 0 text)
    list(GET paar 1 stelle)
    string(FIND "${${text}}" "${${stelle}}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "einbetten.cmake: '${${stelle}}' fehlt")
    endif()
endforeach()

string(REPLACE "${kern_import}" "${kern_inline}" skript "${skript}")
string(REPLACE "${kern_export}" "" kern "${kern}")
string(TOLOWER "${stil}${skript}${kern}" alles)
string(FIND "${alles}" "</s" position)
if(NOT position EQUAL -1)
    message(FATAL_ERROR "einbetten.cmake: ein eingebetteter Text enthält '</s' und würde sein Element beenden")
endif()

string(REPLACE "${stil_verweis}" "<style>\n${stil}</style>" seite "${seite}")
string(REPLACE "${skript_verweis}" "<script type=\"module\">\n${kern}\n${skript}</script>" seite "${seite}")
file(WRITE "${ZIEL}" "${seite}")
