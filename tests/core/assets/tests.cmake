kmv_add_qtest(NAME test_core_assets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_asset_bundle.cpp
  LIBS Qt6::Gui Qt6::Pdf)
# The bundle is a build product: make sure it is there before the test runs.
add_dependencies(test_core_assets kmv_assets)

kmv_add_qtest(NAME test_core_gif_encoder
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_gif_encoder.cpp
  LIBS kmv_asset_drawing)
