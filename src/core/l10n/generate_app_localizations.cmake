# Checks the translation files and writes the accessor header of AppLocalizations.
#
#   cmake -DTRANSLATIONS_DIR=<dir> -DLANGUAGES=de,en,... -DOUTPUT=<header> -P this-file
#
# app_en.json is the template: its keys, in file order, become the accessors, and a key whose
# English text holds "{name}" becomes an accessor taking that value. Every other language must
# have exactly the same keys, a non-empty text for each and the same placeholders. Entries
# starting with "@" are metadata: "@@locale", "@@languageName" and "@key" notes for translators.
# Any fault fails the build with one line per fault.

cmake_minimum_required(VERSION 3.25)

foreach(required TRANSLATIONS_DIR LANGUAGES OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "generate_app_localizations: ${required} is not set")
  endif()
endforeach()
string(REPLACE "," ";" languages "${LANGUAGES}")

set(errors "")
macro(report text)
  list(APPEND errors "${text}")
endmacro()

# C++ keywords cannot be method names; such a key gets a trailing underscore (delete -> delete_).
set(cxx_keywords
  alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
  char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
  co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
  extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
  nullptr operator or or_eq private protected public register reinterpret_cast requires return
  short signed sizeof static static_assert static_cast struct switch template this thread_local
  throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
  xor xor_eq emit signals slots foreach forever)

# Placeholders of a text, in order of appearance.
function(placeholders_of text out)
  string(REGEX MATCHALL "{[A-Za-z_][A-Za-z0-9_]*}" found "${text}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Reads app_<language>.json: <prefix>_names lists its entries in file order, <prefix>_<key> holds a key's
# text, <prefix>_locale and <prefix>_languageName the metadata. Faults go to read_errors.
function(read_translation language prefix)
  set(file "app_${language}.json")
  set(file_errors "")
  set(names "")
  if(NOT EXISTS "${TRANSLATIONS_DIR}/${file}")
    set(read_errors "${file}: file is missing" PARENT_SCOPE)
    set(${prefix}_names "" PARENT_SCOPE)
    return()
  endif()
  file(READ "${TRANSLATIONS_DIR}/${file}" json)
  string(JSON type ERROR_VARIABLE parse_error TYPE "${json}")
  if(parse_error OR NOT type STREQUAL "OBJECT")
    set(read_errors "${file}: not a JSON object ${parse_error}" PARENT_SCOPE)
    set(${prefix}_names "" PARENT_SCOPE)
    return()
  endif()

  # The JSON reader keeps one of two equal keys silently; a translator's edit must not vanish.
  string(REGEX MATCHALL "\"[^\"\\\\]+\"[ \t\r\n]*:" raw_names "${json}")
  list(TRANSFORM raw_names REPLACE "^\"([^\"]*)\".*" "\\1")
  set(seen "")
  foreach(name IN LISTS raw_names)
    if(name IN_LIST seen)
      list(APPEND file_errors "${file}: \"${name}\" appears more than once")
    endif()
    list(APPEND seen "${name}")
  endforeach()

  string(JSON count LENGTH "${json}")
  set(index 0)
  while(index LESS count)
    string(JSON name MEMBER "${json}" ${index})
    math(EXPR index "${index} + 1")
    string(JSON member_type TYPE "${json}" "${name}")
    if(NOT name MATCHES "^(@@locale|@@languageName|@?[A-Za-z0-9_]+)$")
      list(APPEND file_errors "${file}: \"${name}\" is not a key name")
      continue()
    endif()
    if(NOT member_type STREQUAL "STRING")
      list(APPEND file_errors "${file}: \"${name}\" is not a text")
      continue()
    endif()
    string(JSON value GET "${json}" "${name}")
    list(APPEND names "${name}")
    string(REPLACE "@@" "" variable "${name}")
    if(NOT variable MATCHES "^@")
      set(${prefix}_${variable} "${value}" PARENT_SCOPE)
    endif()
  endwhile()
  # The reader hands members out sorted; the scan above still has the file order.
  list(REMOVE_DUPLICATES raw_names)
  set(ordered "")
  foreach(name IN LISTS raw_names)
    if(name IN_LIST names)
      list(APPEND ordered "${name}")
    endif()
  endforeach()
  set(${prefix}_names "${ordered}" PARENT_SCOPE)
  set(read_errors "${file_errors}" PARENT_SCOPE)
endfunction()

read_translation(en en)
list(APPEND errors ${read_errors})
set(keys "")
foreach(name IN LISTS en_names)
  if(NOT name MATCHES "^@")
    list(APPEND keys "${name}")
  endif()
endforeach()
if(NOT keys)
  report("app_en.json: no keys")
endif()

foreach(key IN LISTS keys)
  if(NOT key MATCHES "^[a-z][A-Za-z0-9]*$")
    report("app_en.json: key \"${key}\" is not a camel-case name")
  endif()
  placeholders_of("${en_${key}}" placeholders)
  list(LENGTH placeholders placeholder_count)
  if(placeholder_count GREATER 1)
    report("app_en.json: \"${key}\" has more than one value, only one is supported")
  endif()
  set(placeholders_${key} "${placeholders}")
endforeach()

foreach(language IN LISTS languages)
  set(prefix en)
  if(NOT language STREQUAL "en")
    set(prefix tr)
    read_translation(${language} tr)
    list(APPEND errors ${read_errors})
  endif()
  set(file "app_${language}.json")
  if("${${prefix}_names}" STREQUAL "")
    continue()
  endif()

  if(NOT "${${prefix}_locale}" STREQUAL "${language}")
    report("${file}: \"@@locale\" must be \"${language}\"")
  endif()
  if("${${prefix}_languageName}" STREQUAL "")
    report("${file}: \"@@languageName\" is missing or empty")
  endif()

  foreach(name IN LISTS ${prefix}_names)
    if(name MATCHES "^@@")
      continue()
    elseif(name MATCHES "^@(.*)$")
      set(noted "${CMAKE_MATCH_1}")
      if(NOT noted IN_LIST keys)
        report("${file}: note \"${name}\" belongs to no key")
      endif()
    elseif(NOT name IN_LIST keys)
      report("${file}: unknown key \"${name}\" (not in app_en.json)")
    endif()
  endforeach()

  foreach(key IN LISTS keys)
    if(NOT key IN_LIST ${prefix}_names)
      report("${file}: missing key \"${key}\"")
      continue()
    endif()
    set(text "${${prefix}_${key}}")
    string(STRIP "${text}" stripped)
    if(stripped STREQUAL "")
      report("${file}: \"${key}\" has an empty text")
    endif()
    if(text MATCHES "&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);")
      report("${file}: \"${key}\" holds the HTML escape &${CMAKE_MATCH_1}..., write the character itself")
    endif()
    placeholders_of("${text}" found)
    if(NOT "${found}" STREQUAL "${placeholders_${key}}")
      report("${file}: \"${key}\" must hold the placeholders [${placeholders_${key}}] once each, has [${found}]")
    endif()
  endforeach()
  unset(tr_locale)
  unset(tr_languageName)
endforeach()

if(errors)
  list(JOIN errors "\n  " listing)
  message(FATAL_ERROR "Translation files in ${TRANSLATIONS_DIR} are not consistent:\n  ${listing}\n")
endif()

# The header: key names, language codes and one inline accessor per key.
function(cxx_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(plain_names "")
set(value_names "")
set(value_placeholders "")
set(accessors "")
set(plain_index 0)
set(value_index 0)
foreach(key IN LISTS keys)
  set(method "${key}")
  if(key IN_LIST cxx_keywords)
    set(method "${key}_")
  endif()
  cxx_string("${en_${key}}" english)
  string(APPEND accessors "    // \"${english}\"\n")
  if(placeholders_${key})
    string(REGEX REPLACE "[{}]" "" parameter "${placeholders_${key}}")
    string(APPEND value_names "        QLatin1StringView(\"${key}\"),\n")
    string(APPEND value_placeholders "        QLatin1StringView(\"${parameter}\"),\n")
    string(APPEND accessors
      "    QString ${method}(const QString& ${parameter}) const {\n"
      "        return m_valueTexts[${value_index}].before + ${parameter} + m_valueTexts[${value_index}].after;\n"
      "    }\n")
    math(EXPR value_index "${value_index} + 1")
  else()
    string(APPEND plain_names "        QLatin1StringView(\"${key}\"),\n")
    string(APPEND accessors "    QString ${method}() const { return m_plainTexts[${plain_index}]; }\n")
    math(EXPR plain_index "${plain_index} + 1")
  endif()
endforeach()
list(LENGTH languages language_count)
set(language_codes "")
foreach(language IN LISTS languages)
  string(APPEND language_codes "        QLatin1StringView(\"${language}\"),\n")
endforeach()

set(header "// Generated from translations/app_en.json by generate_app_localizations.cmake.
// Edit the translation files, never this header.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
#include <utility>

// The accessor of every catalogue key, over the texts of one language.
class AppLocalizationsKeys {
public:
    static constexpr std::size_t plainKeyCount = ${plain_index};
    static constexpr std::size_t valueKeyCount = ${value_index};
    static constexpr std::size_t languageCount = ${language_count};

    // Keys in the order of app_en.json.
    static constexpr std::array<QLatin1StringView, plainKeyCount> plainKeyNames{
${plain_names}    };
    static constexpr std::array<QLatin1StringView, valueKeyCount> valueKeyNames{
${value_names}    };
    // The name of the value each value key inserts, as written between braces in the texts.
    static constexpr std::array<QLatin1StringView, valueKeyCount> valueKeyPlaceholders{
${value_placeholders}    };
    static constexpr std::array<QLatin1StringView, languageCount> languageCodes{
${language_codes}    };

${accessors}
protected:
    // A text that inserts one value between two fixed pieces.
    struct TextWithValue {
        QString before;
        QString after;
    };
    using PlainTexts = std::array<QString, plainKeyCount>;
    using ValueTexts = std::array<TextWithValue, valueKeyCount>;

    AppLocalizationsKeys(PlainTexts plainTexts, ValueTexts valueTexts)
        : m_plainTexts(std::move(plainTexts))
        , m_valueTexts(std::move(valueTexts)) {}

    const PlainTexts& plainTexts() const { return m_plainTexts; }

private:
    PlainTexts m_plainTexts;
    ValueTexts m_valueTexts;
};
")

file(WRITE "${OUTPUT}.tmp" "${header}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
