# The feature screens keep their test executables in features/<area>/tests.cmake.
file(GLOB KMV_UI_FEATURE_TEST_AREAS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/tests.cmake)
foreach(feature_area ${KMV_UI_FEATURE_TEST_AREAS})
  include(${feature_area})
endforeach()
