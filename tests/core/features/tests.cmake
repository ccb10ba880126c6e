kmv_add_qtest(NAME test_core_holders
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/driven_holder.h
          ${CMAKE_CURRENT_LIST_DIR}/sample_records.h
          ${CMAKE_CURRENT_LIST_DIR}/sample_records.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_holder_states.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_holder_states.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tst_user_events.h
          ${CMAKE_CURRENT_LIST_DIR}/tst_user_events.cpp
  LIBS tavrolin_core kmv_fake_backend)
