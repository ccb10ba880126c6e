# The display texts: one JSON file per language, compiled into tavrolin_core's resources.
# The build checks them against the English file and writes the accessor header from it.

# Lookup order of the catalogues; becomes AppLocalizationsKeys::languageCodes.
set(KMV_L10N_LANGUAGES de en es fr it ja nl pt sv)

set(KMV_L10N_DIR ${CMAKE_CURRENT_LIST_DIR}/translations)
set(KMV_L10N_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generate_app_localizations.cmake)
set(KMV_L10N_HEADER ${CMAKE_CURRENT_BINARY_DIR}/generated/core/l10n/app_localizations_keys.h)
list(TRANSFORM KMV_L10N_LANGUAGES PREPEND ${KMV_L10N_DIR}/app_ OUTPUT_VARIABLE KMV_L10N_FILES)
list(TRANSFORM KMV_L10N_FILES APPEND .json)
list(JOIN KMV_L10N_LANGUAGES "," KMV_L10N_LANGUAGE_ARG)

add_custom_command(
  OUTPUT ${KMV_L10N_HEADER}
  COMMAND ${CMAKE_COMMAND} -DTRANSLATIONS_DIR=${KMV_L10N_DIR} -DLANGUAGES=${KMV_L10N_LANGUAGE_ARG}
          -DOUTPUT=${KMV_L10N_HEADER} -P ${KMV_L10N_GENERATOR}
  DEPENDS ${KMV_L10N_FILES} ${KMV_L10N_GENERATOR}
  COMMENT "Checking translations and generating app_localizations_keys.h"
  VERBATIM)

target_sources(tavrolin_core PRIVATE ${KMV_L10N_HEADER})
target_include_directories(tavrolin_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)

qt_add_resources(tavrolin_core kmv_l10n_translations
  PREFIX /l10n
  BASE ${KMV_L10N_DIR}
  FILES ${KMV_L10N_FILES})
