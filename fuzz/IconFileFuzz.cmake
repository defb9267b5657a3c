# The reader of the recent pictures' icon file (picicons.bmp). With SDV_LIBFUZZER a libFuzzer
# binary (run it on fuzz/corpus/iconfile as run.sh runs the picture targets); otherwise it
# replays its committed corpus under CTest.
if(SDV_LIBFUZZER)
  add_executable(iconfile_fuzz IconFileFuzzer.cpp)
  target_link_options(iconfile_fuzz PRIVATE -fsanitize=fuzzer)
else()
  add_executable(iconfile_fuzz IconFileFuzzer.cpp ReplayMain.cpp)
  if(SDV_BUILD_TESTS)
    add_test(NAME iconfile_fuzz_corpus COMMAND iconfile_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/corpus/iconfile)
    set_tests_properties(iconfile_fuzz_corpus PROPERTIES LABELS unit)
  endif()
endif()
target_link_libraries(iconfile_fuzz PRIVATE sdv_iconfile sdv_warnings)
