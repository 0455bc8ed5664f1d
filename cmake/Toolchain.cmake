# Language level, warnings, optimisation and sanitizers for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -g1
    -fno-semantic-interposition
    # A level must play out the same on every processor.
    -ffp-contract=off
    # Assertion lines name their module relative to the project.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(HOLLO_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(HOLLO_SANITIZE)
    add_compile_options(-O0 -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
else()
    # GCC 12 misjudges the inlined std::string concatenation as overlapping.
    add_compile_options(-O2 -Wno-restrict)
endif()
