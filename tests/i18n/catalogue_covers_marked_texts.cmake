# Fails when a text marked in the code has no translation in the catalogue.
#   cmake -DXGETTEXT=… -DMSGCMP=… -DCATALOGUE=en.po -DTEMPLATE=out.pot
#         -DOPTIONS="…" -DSOURCES="…" -P catalogue_covers_marked_texts.cmake
execute_process(COMMAND ${XGETTEXT} ${OPTIONS} -o ${TEMPLATE} ${SOURCES} RESULT_VARIABLE extracted)
if(NOT extracted EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
execute_process(COMMAND ${MSGCMP} ${CATALOGUE} ${TEMPLATE} RESULT_VARIABLE compared)
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "the catalogue lacks the texts msgcmp names above")
endif()
