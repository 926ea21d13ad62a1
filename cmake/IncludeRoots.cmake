# Each library's headers are reached only through include roots of their own: a folder in the
# build tree that holds one link, "FOLDER" -> src/FOLDER. A library's root is PUBLIC, so a
# target sees exactly the roots of the libraries it links (directly or through them), and an
# include of a layer it does not link fails to compile instead of slipping past the layering.

set(PLIMBO_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include-roots)

# plimbo_include_root(TARGET FOLDER): TARGET's headers are included as "FOLDER/...".
function(plimbo_include_root target folder)
    set(root ${PLIMBO_INCLUDE_ROOTS}/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(REMOVE ${link})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# plimbo_include_headers(TARGET FOLDER): as above for the headers of FOLDER alone, not its
# subfolders (the seam's headers without the backends beneath them).
function(plimbo_include_headers target folder)
    set(root ${PLIMBO_INCLUDE_ROOTS}/${target})
    file(REMOVE_RECURSE ${root}/${folder})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
