# The include rules between the layers and features of src/, checked by CTest:
#   cmake -DSOURCE_DIR=<repository> -P cmake/check_layering.cmake
# Prints one line per broken rule (file:line: rule: the include) and fails when there is any.
#  - src/core includes nothing from src/ui;
#  - src/core/foundation, the ground floor, includes nothing else of src/core;
#  - src/core/data includes nothing from src/core/features, src/core/shared or src/core/app;
#  - a core feature (src/core/features/<name>) includes no other core feature and nothing
#    from src/core/app;
#  - src/ui/shared includes nothing from src/ui/features;
#  - a ui feature (src/ui/features/<name>) includes no other ui feature, except through an
#    entry of the list below, and nothing from src/ui/app.
# Includes are resolved as the compiler does: "core/..." and "ui/..." from src/, anything else
# beside the including file; includes that lead outside src/ (Qt, generated files) are ignored.

# Allowed includes of another ui feature: "<including files, a regular expression> may include
# <included file>".
set(KMV_UI_FEATURE_EXCEPTIONS
  # The app bar opens the manual of the current page.
  "src/ui/features/oven/view/widgets/oven_app_bar[a-z_]*\\.(h|cpp) may include src/ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
)

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Usage: cmake -DSOURCE_DIR=<repository> -P check_layering.cmake")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The path below SOURCE_DIR that an include of file names, or "" when it is not a file of src/.
function(resolve_include out file include)
  if(include MATCHES "^(core|ui)/")
    set(candidate "${SOURCE_DIR}/src/${include}")
  else()
    get_filename_component(folder "${SOURCE_DIR}/${file}" DIRECTORY)
    set(candidate "${folder}/${include}")
  endif()
  cmake_path(NORMAL_PATH candidate)
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${candidate}")
  if(relative MATCHES "^src/" AND (EXISTS "${candidate}" OR include MATCHES "^(core|ui)/"))
    set(${out} "${relative}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The broken rule when file includes target, or "".
function(broken_rule out file target)
  set(rule "")
  string(REGEX MATCH "^src/core/features/([^/]+)/" from_core_feature "${file}")
  set(from_core_feature "${CMAKE_MATCH_1}")
  string(REGEX MATCH "^src/ui/features/([^/]+)/" from_ui_feature "${file}")
  set(from_ui_feature "${CMAKE_MATCH_1}")
  string(REGEX MATCH "^src/(core|ui)/features/([^/]+)/" to_feature "${target}")
  set(to_feature "${CMAKE_MATCH_2}")

  if(file MATCHES "^src/core/" AND target MATCHES "^src/ui/")
    set(rule "src/core includes nothing from src/ui")
  elseif(file MATCHES "^src/core/foundation/" AND target MATCHES "^src/core/"
         AND NOT target MATCHES "^src/core/foundation/")
    set(rule "src/core/foundation includes nothing else of src/core")
  elseif(file MATCHES "^src/core/data/" AND target MATCHES "^src/core/(features|shared|app)/")
    set(rule "src/core/data includes nothing from src/core/${CMAKE_MATCH_1}")
  elseif(from_core_feature AND target MATCHES "^src/core/app/")
    set(rule "a core feature includes nothing from src/core/app")
  elseif(from_core_feature AND target MATCHES "^src/core/features/"
         AND NOT to_feature STREQUAL from_core_feature)
    set(rule "core feature ${from_core_feature} includes another core feature (${to_feature})")
  elseif(file MATCHES "^src/ui/shared/" AND target MATCHES "^src/ui/features/")
    set(rule "src/ui/shared includes nothing from src/ui/features")
  elseif(from_ui_feature AND target MATCHES "^src/ui/app/")
    set(rule "a ui feature includes nothing from src/ui/app")
  elseif(from_ui_feature AND target MATCHES "^src/ui/features/"
         AND NOT to_feature STREQUAL from_ui_feature)
    set(rule "ui feature ${from_ui_feature} includes another ui feature (${to_feature})")
    foreach(exception IN LISTS KMV_UI_FEATURE_EXCEPTIONS)
      string(REGEX MATCH "^(.+) may include (.+)$" exception "${exception}")
      set(allowed_files "${CMAKE_MATCH_1}")
      set(allowed_target "${CMAKE_MATCH_2}")
      if(file MATCHES "^${allowed_files}$" AND target STREQUAL allowed_target)
        set(rule "")
      endif()
    endforeach()
  endif()
  set(${out} "${rule}" PARENT_SCOPE)
endfunction()

# The number of the line that holds the character at offset in content.
function(line_of out content offset)
  string(SUBSTRING "${content}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

set(include_pattern "(^|\n)[ \t]*#[ \t]*include[ \t]*\"([^\"\n]+)\"")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(violations 0)
foreach(file IN LISTS sources)
  file(READ "${SOURCE_DIR}/${file}" content)
  set(offset 0)
  while(TRUE)
    string(SUBSTRING "${content}" ${offset} -1 rest)
    if(NOT rest MATCHES "${include_pattern}")
      break()
    endif()
    set(directive "${CMAKE_MATCH_0}")
    set(include "${CMAKE_MATCH_2}")
    string(FIND "${rest}" "${directive}" position)
    # Step past the line break that starts the match, so the line count is the directive's.
    if(directive MATCHES "^\n")
      math(EXPR position "${position} + 1")
    endif()
    math(EXPR at "${offset} + ${position}")
    string(LENGTH "${directive}" length)
    if(directive MATCHES "^\n")
      math(EXPR length "${length} - 1")
    endif()
    math(EXPR offset "${at} + ${length}")

    resolve_include(target "${file}" "${include}")
    if(target)
      broken_rule(rule "${file}" "${target}")
      if(rule)
        line_of(line "${content}" ${at})
        message("${file}:${line}: ${rule}: #include \"${include}\"")
        math(EXPR violations "${violations} + 1")
      endif()
    endif()
  endwhile()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) break the layering rules")
endif()
