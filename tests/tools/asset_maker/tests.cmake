kmv_add_qtest(NAME test_tools_asset_bundle
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_asset_bundle.cpp
  LIBS Qt6::Gui Qt6::Pdf)
# The bundle is a build product: make sure it is there before the test runs.
add_dependencies(test_tools_asset_bundle kmv_assets)

kmv_add_qtest(NAME test_tools_gif_encoder
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gif_encoder.cpp
  LIBS kmv_asset_drawing)
