# Writes the page's service worker from TEMPLATE to OUTPUT: the files it keeps are FILES, which lie
# beside OUTPUT, with the page's own address "./", and its version is a digest of their contents.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DFILES=a|b|... -P service_worker.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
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
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
