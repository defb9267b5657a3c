# cmake -DCATALOGUE=<file.ts> -P CheckCatalogue.cmake: fails on a catalogue with a text
# left untranslated, so no build carries a language that would fall back to Russian in
# places. (Texts the catalogue misses altogether: the test catalogues_complete.)
file(READ ${CATALOGUE} text)
string(REGEX MATCH "<translation type=\"unfinished\"|<translation></translation>" unfinished "${text}")
if(unfinished)
  message(FATAL_ERROR "${CATALOGUE} has texts without a finished translation: fill them in (Qt Linguist or any editor)")
endif()
