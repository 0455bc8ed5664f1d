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

# hollo_jar(<target> <archive> <folder> [USES <archive>]): every Java source below the folder,
# compiled into <archive>.jar in the build folder.
function(hollo_jar target name folder)
    cmake_parse_arguments(ARG "" "USES" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}-classes)
    set(archive ${PROJECT_BINARY_DIR}/${name}.jar)
    if(ARG_USES)
        set(used ${PROJECT_BINARY_DIR}/${ARG_USES}.jar)
        set(class_path --class-path ${used})
    endif()
    # The class folder is made anew so that a deleted source leaves no class behind.
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -encoding UTF-8 -Xlint:all -Werror
            ${class_path} -d ${classes} ${sources}
        COMMAND ${Java_JAR_EXECUTABLE} --create --file ${archive} -C ${classes} .
        DEPENDS ${sources} ${used}
        COMMENT "Building ${name}.jar"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${archive})
endfunction()
