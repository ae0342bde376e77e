# Checks the help pages as a browser would follow them:
#  - every page a help button or help menu entry opens is there, with the exact case
#    of its name (the file system is case-sensitive);
#  - every relative href/src of a real tag leads to a file inside the help folder,
#    and every #anchor to an id (or name) on the target page;
#  - every page declares UTF-8;
#  - where xmllint is installed, every page parses as HTML without errors
#    (an unescaped "<" or "&" in a text or an example shows up there).
#
# Run: cmake -DHELP_DIR=<source>/help -P check_links.cmake

if(NOT HELP_DIR OR NOT IS_DIRECTORY "${HELP_DIR}")
  message(FATAL_ERROR "HELP_DIR is not a folder: '${HELP_DIR}'")
endif()
get_filename_component(root "${HELP_DIR}" REALPATH)

# The topic pages the program's help buttons and menus name, relative to help/.
set(required
  default/index.htm default/search.htm default/print_setup.htm default/open_image.htm
  default/bullets.htm default/symbols.htm default/symbols_html.htm online.htm
  asp/index.htm css/index.htm html/index.htm javascript/index.htm php/index.htm xml/index.htm)
foreach(page doctype title bgsound base link meta body a form input select optgroup option textarea
             table tr td th hr img ul ol)
  list(APPEND required html/${page}.htm)
endforeach()
foreach(page backgroundImage backgroundRepeat backgroundPosition backgroundColor backgroundAttachment
             border borderStyle borderColor borderWidth fontFamily fontSize color fontVariant fontWeight
             fontStyle textDecoration listStyleImage listStylePosition listStyleType margin clear display
             float visibility padding position bottom zIndex height width overflow letterSpacing
             wordSpacing lineHeight textIndent textAlign verticalAlign textTransform)
  list(APPEND required css/${page}.htm)
endforeach()

set(failures "")

foreach(page ${required})
  if(NOT EXISTS "${root}/${page}")
    string(APPEND failures "missing help page: ${page}\n")
  endif()
endforeach()

file(GLOB_RECURSE pages RELATIVE "${root}" "${root}/*.htm")
if(NOT pages)
  message(FATAL_ERROR "no help pages under ${root}")
endif()

find_program(XMLLINT xmllint)

foreach(page ${pages})
  set(path "${root}/${page}")
  file(READ "${path}" text)
  get_filename_component(folder "${path}" DIRECTORY)

  if(NOT text MATCHES "<meta charset=\"utf-8\">")
    string(APPEND failures "${page}: no <meta charset=\"utf-8\">\n")
  endif()

  # Only real tags: examples in the pages are escaped ("&lt;A HREF=...") and start with "&".
  string(REGEX MATCHALL "<[A-Za-z]+[^<>]* (href|src)=\"[^\"]*\"" tags "${text}")
  foreach(tag ${tags})
    string(REGEX REPLACE ".* (href|src)=\"([^\"]*)\"$" "\\2" target "${tag}")
    if(target MATCHES "^[a-z]+:")
      continue() # http:, https:, mailto: lead outside the help
    endif()
    if(target STREQUAL "")
      string(APPEND failures "${page}: empty link\n")
      continue()
    endif()
    set(anchor "")
    if(target MATCHES "#")
      string(REGEX REPLACE "^[^#]*#" "" anchor "${target}")
      string(REGEX REPLACE "#.*$" "" target "${target}")
    endif()
    if(target STREQUAL "")
      set(file "${path}")
    else()
      get_filename_component(file "${folder}/${target}" ABSOLUTE)
    endif()
    string(FIND "${file}" "${root}/" inside)
    if(NOT inside EQUAL 0)
      string(APPEND failures "${page}: link '${target}' leaves the help folder\n")
    elseif(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
      string(APPEND failures "${page}: link to missing file '${target}'\n")
    elseif(anchor)
      file(READ "${file}" target_text)
      if(NOT target_text MATCHES " (id|name)=\"${anchor}\"")
        string(APPEND failures "${page}: no anchor '#${anchor}' in '${target}'\n")
      endif()
    endif()
  endforeach()

  if(XMLLINT)
    execute_process(COMMAND "${XMLLINT}" --html --noout "${path}"
                    RESULT_VARIABLE lint_result ERROR_VARIABLE lint_errors OUTPUT_VARIABLE lint_out)
    if(NOT lint_result EQUAL 0 OR lint_errors)
      string(APPEND failures "${page}: HTML errors:\n${lint_errors}")
    endif()
  endif()
endforeach()

list(LENGTH pages count)
if(failures)
  message(FATAL_ERROR "help pages (${count}) have faults:\n${failures}")
endif()
if(NOT XMLLINT)
  message(STATUS "xmllint not found: pages were not parsed")
endif()
message(STATUS "${count} help pages, every link leads somewhere")
