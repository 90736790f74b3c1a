# Stamps the page with its build: writes the page (INDEX_TEMPLATE) and its service worker (WORKER_TEMPLATE)
# into OUTPUT_DIR, the folder of FILES, with the build's version, a digest of FILES and of the page's own
# template. The page names its scripts and style with the version in their address, so that a page never
# takes another build's files; the worker keeps FILES and the page's own address "./".
#   cmake -DINDEX_TEMPLATE=... -DWORKER_TEMPLATE=... -DOUTPUT_DIR=... -DFILES=a|b|... -P site_version.cmake
string(REPLACE "|" ";" FILES "${FILES}")
file(SHA256 ${INDEX_TEMPLATE} digests)
set(names "\"./\"")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} digest)
  string(APPEND digests ${digest})
  get_filename_component(name ${file} NAME)
  string(APPEND names ", \"${name}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${names})
configure_file(${INDEX_TEMPLATE} ${OUTPUT_DIR}/index.html @ONLY)
configure_file(${WORKER_TEMPLATE} ${OUTPUT_DIR}/service-worker.js @ONLY)
