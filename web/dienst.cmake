# Writes the service worker with the version of the files it keeps: the first 16 hex
# digits of a SHA-256 over their hashes. Called as
# cmake -DVORLAGE= -DZIEL= -DDATEIEN= -P dienst.cmake
set(hashes "")
foreach(datei ${DATEIEN})
    file(SHA256 "${datei}" hash)
    string(APPEND hashes "${hash}")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${VORLAGE}" text)
string(REPLACE "@VERSION@" "${version}" text "${text}")
file(WRITE "${ZIEL}" "${text}")
