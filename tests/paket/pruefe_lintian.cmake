# Debian's own checker on the package that paket_installation built: no error, no warning.
file(GLOB pakete ${DEB_DIR}/*.deb)
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${DEB_DIR}, found: ${pakete}")
endif()
execute_process(COMMAND ${LINTIAN} --profile debian --display-info ${pakete}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian found errors or warnings (exit ${rc})")
endif()
