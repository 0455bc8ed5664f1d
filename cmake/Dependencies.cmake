# The installed libraries; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
# The JNI headers and the VM must be those of the compiler just found.
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} java_compiler)
cmake_path(GET java_compiler PARENT_PATH java_tools)
cmake_path(GET java_tools PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 pugixml sqlite3 zlib libcurl libcrypto)
