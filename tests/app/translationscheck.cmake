# Runs lupdate over the sources into copies of both translation files: every
# text the program shows must already be in both files, and the Chinese file
# must hold a finished translation of each.
if(NOT SOURCE_DIR OR NOT WORK_DIR OR NOT LUPDATE)
  message(FATAL_ERROR "SOURCE_DIR, WORK_DIR and LUPDATE are required")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(problems "")
foreach(lang zh en)
  set(copy "${WORK_DIR}/orbitDesk_${lang}.ts")
  file(COPY_FILE "${SOURCE_DIR}/app/translations/orbitDesk_${lang}.ts" "${copy}")
  execute_process(
    COMMAND "${LUPDATE}" -locations none -no-obsolete
            lib app project plugins models catalogue communication tools -ts "${copy}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${out}${err}")
  endif()
  string(REGEX MATCH "\\(([0-9]+) new" found "${out}${err}")
  if(NOT found OR NOT CMAKE_MATCH_1 EQUAL 0)
    string(APPEND problems "orbitDesk_${lang}.ts lacks texts of the sources: ${out}${err}\n")
  endif()
  if(lang STREQUAL "zh")
    file(READ "${copy}" content)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*<translation type=\"unfinished\"" unfinished "${content}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
      string(APPEND problems "${count} Chinese translations are not finished:\n${unfinished}\n")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
if(problems)
  message(FATAL_ERROR "${problems}Run scripts/update-translations.sh and translate the new texts.")
endif()
