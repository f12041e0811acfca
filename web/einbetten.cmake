# Makes astorama.html: the page with its style, its module and the emscripten module
# (wasm included) inline, so that it runs from file://, where a module cannot import
# another file, and with its icon inline and no manifest: it is not installed and needs no
# service worker. Called as
# cmake -DSEITE= -DSTIL= -DSKRIPT= -DERKLAERUNG= -DUEBEN= -DKERN= -DSYMBOL= -DZIEL= -P einbetten.cmake
file(READ "${SEITE}" seite)
file(READ "${SYMBOL}" symbol)
file(READ "${STIL}" stil)
file(READ "${SKRIPT}" skript)
file(READ "${KERN}" kern)
file(READ "${ERKLAERUNG}" erklaerung)
file(READ "${UEBEN}" ueben)

set(stil_verweis "<link rel=\"stylesheet\" href=\"astorama.css\">")
set(symbol_verweis "<link rel=\"icon\" href=\"astorama.svg\" type=\"image/svg+xml\">")
set(manifest_verweis "<link rel=\"manifest\" href=\"astorama.webmanifest\">\n")
set(skript_verweis "<script type=\"module\" src=\"astorama.js\"></script>")
set(kern_import "const ladeKern = async () => (await import(\"./astorama-kern.js\")).default;")
set(kern_inline "const ladeKern = async () => AstoramaKern;")
set(kern_export "export default AstoramaKern;")
set(erklaerung_import "import { erstelleErklaerung } from \"./erklaerung.js\";")
set(erklaerung_export "export function erstelleErklaerung(")
set(ueben_import "const ladeUeben = async () => import(\"./ueben.js\");")
set(ueben_export "export function erstelleUebung(")

foreach(paar "seite;stil_verweis" "seite;skript_verweis" "seite;symbol_verweis" "seite;manifest_verweis"
        "skript;kern_import" "kern;kern_export" "skript;erklaerung_import" "erklaerung;erklaerung_export"
        "skript;ueben_import" "ueben;ueben_export")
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
# The practice's module likewise, run only when it is first asked for, as its import would be.
string(REPLACE "${ueben_export}" "function erstelleUebung(" ueben "${ueben}")
# Its markup's end tags would end the script element; "<\\/" in its strings is the same text.
string(REPLACE "</" "<\\/" ueben "${ueben}")
string(FIND "${ueben}" "export " position)
if(NOT position EQUAL -1)
    message(FATAL_ERROR "einbetten.cmake: ueben.js exportiert mehr als erstelleUebung")
endif()
string(REPLACE "${ueben_import}"
    "const ladeUeben = async () => {\n${ueben}\nreturn { erstelleUebung };\n};" skript "${skript}")
string(TOLOWER "${stil}${skript}${kern}" alles)
string(FIND "${alles}" "</s" position)
if(NOT position EQUAL -1)
    message(FATAL_ERROR "einbetten.cmake: ein eingebetteter Text enthält '</s' und würde sein Element beenden")
endif()

# The icon as a data address: what would end the attribute or the address is escaped.
foreach(paar "%;%25" "#;%23" "\";%22" "';%27" "<;%3C" ">;%3E" "\n;%0A")
    list(GET paar 0 zeichen)
    list(GET paar 1 ersatz)
    string(REPLACE "${zeichen}" "${ersatz}" symbol "${symbol}")
endforeach()
string(REPLACE "${symbol_verweis}" "<link rel=\"icon\" href=\"data:image/svg+xml,${symbol}\">" seite "${seite}")
string(REPLACE "${manifest_verweis}" "" seite "${seite}")
string(REPLACE "${stil_verweis}" "<style>\n${stil}</style>" seite "${seite}")
string(REPLACE "${skript_verweis}" "<script type=\"module\">\n${kern}\n${skript}</script>" seite "${seite}")
file(WRITE "${ZIEL}" "${seite}")
