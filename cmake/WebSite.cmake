# Writes the web site folder (cmake -P): the game's script, wasm and data file from GAME, the
# icons from ICON_TOOL, and the page, its script and style, manifest and service worker from
# PAGE with the colours, the content policy, the file list and a version made from the files'
# contents filled in. The version is written into the game's script and wasm (PYTHON runs
# WebVersionStamp.py), and version.json lists every file of it with its SHA-256.
# SERVICES_URL, when set, is the online service's address: the content policy lets the page
# connect there as well as to its own origin.
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
foreach(name plimbo.js plimbo.wasm plimbo.data)
    file(COPY "${GAME}/${name}" DESTINATION "${SITE}")
endforeach()

set(icons "${SITE}/.icons")
file(MAKE_DIRECTORY "${icons}")
execute_process(COMMAND "${ICON_TOOL}" --background "${icons}" --size 192 512
                OUTPUT_VARIABLE background OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
execute_process(COMMAND "${ICON_TOOL}" --maskable "${icons}" --size 512 RESULT_VARIABLE failed2)
if(failed OR failed2 OR NOT background MATCHES "^#[0-9a-f]+$")
    message(FATAL_ERROR "plimbo-icon failed (${ICON_TOOL})")
endif()
file(RENAME "${icons}/192x192.png" "${SITE}/icon-192.png")
file(RENAME "${icons}/512x512.png" "${SITE}/icon-512.png")
file(RENAME "${icons}/maskable-512x512.png" "${SITE}/icon-maskable-512.png")
file(REMOVE_RECURSE "${icons}")

set(PLIMBO_BACKGROUND_COLOR "${background}")
set(PLIMBO_THEME_COLOR "${background}")
set(PLIMBO_CONNECT_SRC "'self'")
if(NOT "${SERVICES_URL}" STREQUAL "")
    if(NOT SERVICES_URL MATCHES "^https?://[A-Za-z0-9.:-]+(/[^ ;,'\"]*)?$")
        message(FATAL_ERROR "The services address must be an http(s) address; it is '${SERVICES_URL}'")
    endif()
    string(APPEND PLIMBO_CONNECT_SRC " ${SERVICES_URL}")
endif()
configure_file("${PAGE}/index.html" "${SITE}/index.html" @ONLY)
configure_file("${PAGE}/page.css" "${SITE}/page.css" @ONLY)
configure_file("${PAGE}/page.js" "${SITE}/page.js" COPYONLY)
configure_file("${PAGE}/manifest.webmanifest" "${SITE}/manifest.webmanifest" @ONLY)

# The version: every file's contents; a change to any of them is a new offline copy.
file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
list(SORT files)
set(hashes "")
foreach(name ${files})
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND hashes "${name}:${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PLIMBO_SITE_VERSION)
execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/WebVersionStamp.py" "${SITE}"
                        "${PLIMBO_SITE_VERSION}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The version could not be written into the game")
endif()

# The manifest of the version: each file as served, with its hash.
set(PLIMBO_SITE_HASHES "")
set(manifest "")
foreach(name ${files})
    file(SHA256 "${SITE}/${name}" hash)
    if(NOT PLIMBO_SITE_HASHES STREQUAL "")
        string(APPEND PLIMBO_SITE_HASHES ",")
        string(APPEND manifest ",")
    endif()
    string(APPEND PLIMBO_SITE_HASHES "\n    \"${name}\": \"${hash}\"")
    string(APPEND manifest "\n    \"${name}\": \"${hash}\"")
endforeach()
string(APPEND PLIMBO_SITE_HASHES "\n")
file(WRITE "${SITE}/version.json"
     "{\n  \"version\": \"${PLIMBO_SITE_VERSION}\",\n  \"files\": {${manifest}\n  }\n}\n")
configure_file("${PAGE}/sw.js" "${SITE}/sw.js" @ONLY)
