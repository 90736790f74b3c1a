# Makes the page of one build: the page itself (INDEX_TEMPLATE) with its style and scripts inside it, so
# that the browser has the page's own code with its first response; the compiled program's WebAssembly
# (PROGRAM_WASM) beside it; and its service worker (WORKER_TEMPLATE). The build's version is a digest of
# all of them and of FILES, the site's other files; the page names the WebAssembly with the version in
# its address, so that a page never takes another build's program. The page's Content-Security-Policy
# allows its own inline style and scripts by their SHA-256 digests, and no other.
#   cmake -DINDEX_TEMPLATE=... -DWORKER_TEMPLATE=... -DOUTPUT_DIR=... -DFILES=a|b|... -DPAGE_STYLE=...
#         -DPAGE_SCRIPTS=a.js|b.js|... -DPROGRAM_SCRIPT=... -DPROGRAM_WASM=... -P site_version.cmake
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" PAGE_SCRIPTS "${PAGE_SCRIPTS}")

# A CSP source for a text: 'sha256-' and the base64 of its SHA-256 digest. The 64 hex digits go three at
# a time, twelve bits, into two base64 digits; the last hex digit, padded with two zero bits, into one.
function(csp_digest text result)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(SHA256 hex "${text}")
  set(encoded "")
  foreach(at RANGE 0 60 3)
    string(SUBSTRING ${hex} ${at} 3 group)
    math(EXPR high "0x${group} >> 6")
    math(EXPR low "0x${group} & 63")
    string(SUBSTRING ${alphabet} ${high} 1 high_digit)
    string(SUBSTRING ${alphabet} ${low} 1 low_digit)
    string(APPEND encoded ${high_digit}${low_digit})
  endforeach()
  string(SUBSTRING ${hex} 63 1 last)
  math(EXPR last "0x${last} << 2")
  string(SUBSTRING ${alphabet} ${last} 1 last_digit)
  set(${result} "'sha256-${encoded}${last_digit}='" PARENT_SCOPE)
endfunction()

set(inputs ${INDEX_TEMPLATE} ${PAGE_STYLE} ${PAGE_SCRIPTS} ${PROGRAM_SCRIPT} ${PROGRAM_WASM} ${FILES})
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

# The page's scripts may name the build (@SITE_VERSION@); the program's script is emscripten's as it is.
file(READ ${PAGE_STYLE} PAGE_STYLE_TEXT)
csp_digest("${PAGE_STYLE_TEXT}" STYLE_DIGESTS)
set(PAGE_SCRIPTS_TEXT "")
set(SCRIPT_DIGESTS "")
foreach(script IN LISTS PAGE_SCRIPTS PROGRAM_SCRIPT)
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
