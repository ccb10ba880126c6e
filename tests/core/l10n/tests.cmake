kmv_add_qtest(NAME test_core_l10n
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_localizations.cpp
  LIBS tavrolin_core)

# The build step that checks the translation files must stop on every kind of fault, naming it.
set(KMV_L10N_TEST_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures)
function(kmv_l10n_generator_test name fixture languages expected_output)
  add_test(NAME test_core_l10n_generator_${name}
    COMMAND ${CMAKE_COMMAND} -DTRANSLATIONS_DIR=${KMV_L10N_TEST_FIXTURES}/${fixture}
            -DLANGUAGES=${languages} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/l10n_${name}/keys.h
            -P ${PROJECT_SOURCE_DIR}/src/core/l10n/generate_app_localizations.cmake)
  if(expected_output)
    set_tests_properties(test_core_l10n_generator_${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${expected_output}")
  endif()
endfunction()

kmv_l10n_generator_test(valid valid "en,de" "")
kmv_l10n_generator_test(missing_key missing_key "en,de" "app_de.json: missing key \"itemCount\"")
kmv_l10n_generator_test(unknown_key unknown_key "en,de" "app_de.json: unknown key \"farewell\"")
kmv_l10n_generator_test(missing_placeholder missing_placeholder "en,de"
  "app_de.json: \"itemCount\" must hold the placeholders \\[{count}\\] once each, has \\[\\]")
kmv_l10n_generator_test(renamed_placeholder renamed_placeholder "en,de" "has \\[{anzahl}\\]")
kmv_l10n_generator_test(duplicate_key duplicate_key "en,de" "app_de.json: \"greeting\" appears more than once")
kmv_l10n_generator_test(html_escape html_escape "en,de" "app_de.json: \"greeting\" holds the HTML escape &amp")
kmv_l10n_generator_test(empty_text empty_text "en,de" "app_de.json: \"greeting\" has an empty text")
kmv_l10n_generator_test(wrong_locale wrong_locale "en,de" "app_de.json: \"@@locale\" must be \"de\"")
kmv_l10n_generator_test(missing_language valid "en,de,fr" "app_fr.json: file is missing")
