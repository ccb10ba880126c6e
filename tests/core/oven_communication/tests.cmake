# A library named like the oven library that lacks one entry, in a folder of its own.
add_library(kmv_test_partial_hub SHARED ${CMAKE_CURRENT_LIST_DIR}/partial_hub.cpp)
target_include_directories(kmv_test_partial_hub PRIVATE
  ${PROJECT_SOURCE_DIR}/src/core/features/oven_communication/native)
set_target_properties(kmv_test_partial_hub PROPERTIES
  OUTPUT_NAME hub
  CXX_VISIBILITY_PRESET hidden
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/partial_hub
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/partial_hub)
if(WIN32)
  set_target_properties(kmv_test_partial_hub PROPERTIES PREFIX "")
endif()

kmv_add_qtest(NAME test_core_oven_communication_bridge
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_native_bridge.cpp
          ${CMAKE_CURRENT_LIST_DIR}/answer_recorder.cpp ${CMAKE_CURRENT_LIST_DIR}/answer_recorder.h
          ${CMAKE_CURRENT_LIST_DIR}/fake_oven_bridge.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_oven_bridge.h
  LIBS tavrolin_core)
add_dependencies(test_core_oven_communication_bridge kmv_test_partial_hub)
target_compile_definitions(test_core_oven_communication_bridge PRIVATE
  KMV_PARTIAL_HUB_DIR="$<TARGET_FILE_DIR:kmv_test_partial_hub>")

kmv_add_qtest(NAME test_core_oven_communication_hub
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hub_end_to_end.cpp
          ${CMAKE_CURRENT_LIST_DIR}/answer_recorder.cpp ${CMAKE_CURRENT_LIST_DIR}/answer_recorder.h
  LIBS tavrolin_core kmv_oven_simulator)
add_dependencies(test_core_oven_communication_hub hub)
target_compile_definitions(test_core_oven_communication_hub PRIVATE
  KMV_HUB_DIR="$<TARGET_FILE_DIR:hub>")

kmv_add_qtest(NAME test_core_oven_communication_cubit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oven_communication_cubit.cpp
          ${CMAKE_CURRENT_LIST_DIR}/fake_oven_bridge.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_oven_bridge.h
  LIBS tavrolin_core kmv_backend_test_support)

# The oven library's JSON number reader, on its own: the bounds cannot be told apart end to end.
kmv_add_qtest(NAME test_core_oven_communication_hub_whole_number
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hub_whole_number.cpp)
target_include_directories(test_core_oven_communication_hub_whole_number PRIVATE
  ${PROJECT_SOURCE_DIR}/hub)
