# hollo_sources(<variable> <folder>...): every C++ source below the folders.
function(hollo_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# hollo_module(<name> FOLDERS ... INCLUDE_ROOTS ... USES ... USES_PRIVATELY ...):
# one layer of the game library.
function(hollo_module name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;INCLUDE_ROOTS;USES;USES_PRIVATELY" ${ARGN})
    hollo_sources(sources ${ARG_FOLDERS})
    if(NOT sources)
        file(TOUCH ${PROJECT_BINARY_DIR}/${name}.cpp)
        set(sources ${PROJECT_BINARY_DIR}/${name}.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOTS})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_USES_PRIVATELY})
endfunction()

# hollo_library(<name> MODULES ...): the shared library made of the modules.
function(hollo_library name)
    cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${ARG_MODULES})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# hollo_use_library(<target> <module>...): links the shared library and shows the target the
# headers of the given modules only.
function(hollo_use_library target)
    foreach(module ${ARGN})
        target_include_directories(${target} PUBLIC
            $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_link_libraries(${target} PUBLIC hollopikku box2d::box2d PkgConfig::GLES JNI::JNI)
endfunction()
