# Writes the web site folder (cmake -P): the game's script, wasm and data file from GAME, the
# icons from ICON_TOOL, and the page, manifest and service worker from PAGE with the colours,
# the file list and a version made from the files' contents filled in.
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
configure_file("${PAGE}/index.html" "${SITE}/index.html" @ONLY)
configure_file("${PAGE}/manifest.webmanifest" "${SITE}/manifest.webmanifest" @ONLY)

# The version: every file's contents; a change to any of them is a new offline copy.
file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
list(SORT files)
set(hashes "")
set(PLIMBO_SITE_FILES "\"./\"")
foreach(name ${files})
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND hashes "${name}:${hash}\n")
    string(APPEND PLIMBO_SITE_FILES ", \"${name}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 PLIMBO_SITE_VERSION)
configure_file("${PAGE}/sw.js" "${SITE}/sw.js" @ONLY)
