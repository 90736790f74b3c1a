# Makes the page of one build: the page itself (INDEX_TEMPLATE) with its style, its scripts and the title
# screen's picture (TITLE_PICTURE) inside it, so that the browser has the page's own code and its first
# picture with its first response; the compiled program's WebAssembly
# (PROGRAM_WASM) beside it; and its service worker (WORKER_TEMPLATE). The build's version is a digest of
# all of them and of FILES, the site's other files; the page names the WebAssembly with the version in
# its address, so that a page never takes another build's program. The page's Content-Security-Policy
# allows its own inline style and scripts by their SHA-256 digests, and no other.
#   cmake -DINDEX_TEMPLATE=... -DWORKER_TEMPLATE=... -DOUTPUT_DIR=... -DFILES=a|b|... -DPAGE_STYLE=...
#         -DPAGE_SCRIPTS=a.js|b.js|... -DPROGRAM_SCRIPT=... -DPROGRAM_WASM=... -DTITLE_PICTURE=...
#         -P site_version.cmake
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" PAGE_SCRIPTS "${PAGE_SCRIPTS}")

# The base64 of bytes given as hex digits: each three bytes (six hex digits) as four base64 digits; a
# last group of n < 3 bytes, padded with zero bits, as n + 1 digits and a '=' for each byte it lacks.
function(base64_of_hex hex result)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(encoded "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING ${hex} ${at} 6 group)
    string(LENGTH ${group} group_length)
    math(EXPR bytes "${group_length} / 2")
    math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
    foreach(index RANGE ${bytes})
      math(EXPR digit "(${value} >> (18 - 6 * ${index})) & 63")
      string(SUBSTRING ${alphabet} ${digit} 1 digit)
      string(APPEND encoded ${digit})
    endforeach()
    math(EXPR missing "3 - ${bytes}")
    string(REPEAT "=" ${missing} padding)
    string(APPEND encoded "${padding}")
    math(EXPR at "${at} + 6")
  endwhile()
  set(${result} ${encoded} PARENT_SCOPE)
endfunction()

# A CSP source for a text: 'sha256-' and the base64 of its SHA-256 digest.
function(csp_digest text result)
  string(SHA256 hex "${text}")
  base64_of_hex(${hex} encoded)
  set(${result} "'sha256-${encoded}'" PARENT_SCOPE)
endfunction()

set(inputs ${INDEX_TEMPLATE} ${PAGE_STYLE} ${PAGE_SCRIPTS} ${PROGRAM_SCRIPT} ${PROGRAM_WASM} ${TITLE_PICTURE} ${FILES})
set(digests "")
foreach(file IN LISTS inputs)
  file(SHA256 ${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)

get_filename_component(wasm_name ${PROGRAM_WASM} NAME)
file(COPY_FILE ${PROGRAM_WASM} ${OUTPUT_DIR}/${wasm_name} ONLY_IF_DIFFERENT)
set(SITE_FILES "\"./\", \"${wasm_name}\"")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  string(APPEND SITE_FILES ", \"${name}\"")
endforeach()

file(READ ${TITLE_PICTURE} picture_hex HEX)
base64_of_hex("${picture_hex}" TITLE_PICTURE_BASE64)

# The page's scripts may name the build (@SITE_VERSION@); the program's script is emscripten's as it is,
# and comes first, for the page's scripts start the program that it defines.
file(READ ${PAGE_STYLE} PAGE_STYLE_TEXT)
csp_digest("${PAGE_STYLE_TEXT}" STYLE_DIGESTS)
set(PAGE_SCRIPTS_TEXT "")
set(SCRIPT_DIGESTS "")
foreach(script IN LISTS PROGRAM_SCRIPT PAGE_SCRIPTS)
  file(READ ${script} text)
  if(NOT script STREQUAL PROGRAM_SCRIPT)
    string(CONFIGURE "${text}" text @ONLY)
  endif()
  csp_digest("${text}" digest)
  string(APPEND SCRIPT_DIGESTS " ${digest}")
  string(APPEND PAGE_SCRIPTS_TEXT "<script>${text}</script>\n")
endforeach()
configure_file(${INDEX_TEMPLATE} ${OUTPUT_DIR}/index.html @ONLY)
configure_file(${WORKER_TEMPLATE} ${OUTPUT_DIR}/service-worker.js @ONLY)
