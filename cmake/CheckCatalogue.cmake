# sdv_catalogue_finished(<file.ts> <variable>): whether every text of the catalogue has its
# finished translation. An unfinished catalogue is not carried, so no build speaks a
# language that would fall back to Russian in places; the test catalogues_complete names
# what is left to do. (Texts the catalogue misses altogether: that test too.)
function(sdv_catalogue_finished ts variable)
  file(READ ${ts} text)
  string(REGEX MATCH "<translation type=\"unfinished\"|<translation></translation>|<numerusform></numerusform>" unfinished "${text}")
  if(unfinished)
    set(${variable} FALSE PARENT_SCOPE)
  else()
    set(${variable} TRUE PARENT_SCOPE)
  endif()
endfunction()
