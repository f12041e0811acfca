# Makes astorama.html: the page with its style, its module and the emscripten module
# (wasm included) inline, so that it runs from file://, where a module cannot import
# another file, and with its icon inline and no manifest: it is not installed and needs no
# service worker. The modules loaded on first use (SPAETER, a list) go inline too, each run
# only when it is first asked for, as its import would be. Called as
# cmake -DSEITE= -DSTIL= -DSKRIPT= -DSPAETER= -DKERN= -DSYMBOL= -DZIEL= -P einbetten.cmake
file(READ "${SEITE}" seite)
file(READ "${SYMBOL}" symbol)
file(READ "${STIL}" stil)
file(READ "${SKRIPT}" skript)
file(READ "${KERN}" kern)

set(stil_verweis "<link rel=\"stylesheet\" href=\"astorama.css\">")
set(symbol_verweis "<link rel=\"icon\" href=\"astorama.svg\" type=\"image/svg+xml\">")
set(manifest_verweis "<link rel=\"manifest\" href=\"astorama.webmanifest\">\n")
set(vorab_verweis
    "<!-- The C++ layer and its .wasm are fetched while the page is read, not after its module has run. -->
<link rel=\"modulepreload\" href=\"astorama-kern.js\">
<link rel=\"preload\" href=\"astorama-kern.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n")
set(skript_verweis "<script type=\"module\" src=\"astorama.js\"></script>")
set(kern_import "const ladeKern = async () => (await import(\"./astorama-kern.js\")).default;")
set(kern_inline "const ladeKern = async () => AstoramaKern;")
set(kern_export "export default AstoramaKern;")

foreach(paar "seite;stil_verweis" "seite;skript_verweis" "seite;symbol_verweis" "seite;manifest_verweis"
        "seite;vorab_verweis" "skript;kern_import" "kern;kern_export")
    list(GET paar 0 text)
    list(GET paar 1 stelle)
    string(FIND "${${text}}" "${${stelle}}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "einbetten.cmake: '${${stelle}}' fehlt")
    endif()
endforeach()

string(REPLACE "${kern_import}" "${kern_inline}" skript "${skript}")
string(REPLACE "${kern_export}" "" kern "${kern}")

# Each module in a scope of its own, so its names meet none of the page's; what it exports
# are functions, given as its import would give them.
foreach(modul ${SPAETER})
    get_filename_component(name "${modul}" NAME)
    file(READ "${modul}" text)
    set(import "import(\"./${name}\")")
    string(FIND "${skript}" "${import}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "einbetten.cmake: '${import}' fehlt")
    endif()
    string(REGEX MATCHALL "export function [A-Za-z0-9_]+" exporte "${text}")
    string(REGEX REPLACE "export function ([A-Za-z0-9_]+)" "function \\1" text "${text}")
    string(FIND "${text}" "export " position)
    if(NOT exporte OR NOT position EQUAL -1)
        message(FATAL_ERROR "einbetten.cmake: ${name} exportiert anderes als Funktionen")
    endif()
    string(REPLACE "export function " "" exporte "${exporte}")
    string(REPLACE ";" ", " exporte "${exporte}")
    # End tags in its strings would end the script element; "<\/" is the same text there.
    string(REPLACE "</" "<\\/" text "${text}")
    string(REPLACE "${import}" "Promise.resolve().then(() => {\n${text}\nreturn { ${exporte} };\n})" skript
        "${skript}")
endforeach()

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
string(REPLACE "${vorab_verweis}" "" seite "${seite}")
string(REPLACE "${stil_verweis}" "<style>\n${stil}</style>" seite "${seite}")
string(REPLACE "${skript_verweis}" "<script type=\"module\">\n${kern}\n${skript}</script>" seite "${seite}")
file(WRITE "${ZIEL}" "${seite}")
