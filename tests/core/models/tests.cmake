kmv_add_qtest(NAME test_core_models_json
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_record_json.cpp
  LIBS tavrolin_core kmv_sample_test_support)
kmv_add_qtest(NAME test_core_models_records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_record_values.cpp
  LIBS tavrolin_core kmv_sample_test_support)
kmv_add_qtest(NAME test_core_models_tree
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hierarchy_node.cpp
  LIBS tavrolin_core kmv_sample_test_support)
kmv_add_qtest(NAME test_core_models_json_text
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ordered_json_text.cpp
  LIBS tavrolin_core)
kmv_add_qtest(NAME test_core_models_fields
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_record_fields.cpp
  LIBS tavrolin_core)
kmv_add_qtest(NAME test_core_models_text_reading
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_record_text_reading.cpp
  LIBS tavrolin_core kmv_sample_test_support)
