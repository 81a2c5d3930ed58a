# Where the packed files are. A build that sets LANTERN_PACKED_BY to another build's folder packs nothing and uses that
# one's: rendering everything again under a sanitizer would take long and show nothing.
if(LANTERN_PACKED_BY)
    set(LANTERN_PACKED_DIR ${LANTERN_PACKED_BY})
else()
    set(LANTERN_PACKED_DIR ${PROJECT_BINARY_DIR})
endif()

# The target NAME, which packs the folders after OUT into that folder of the build. It always runs, as pack itself
# knows best what has changed.
function(lantern_packed name out)
    if(LANTERN_PACKED_BY)
        add_custom_target(${name})
        return()
    endif()
    set(arguments)
    foreach(folder ${ARGN})
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        list(APPEND arguments --content ${folder})
    endforeach()
    add_custom_target(${name} ALL
        COMMAND pack ${arguments} --out ${PROJECT_BINARY_DIR}/${out}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${out}"
        USES_TERMINAL VERBATIM)
endfunction()

# The target NAME_fixture, which packs the folders after NAME, laid over each other, into fixtures/NAME.
function(lantern_fixture name)
    lantern_packed(${name}_fixture fixtures/${name} ${ARGN})
endfunction()
