# Builds the library `embedded_files`, which carries every picture, every sound and the font inside the
# program. src/platform/embedded_files.h is its interface.

find_file(GLIMMERDEEP_FONT DejaVuSans.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF truetype
    DOC "The font that is embedded in the game")

set(assets ${PROJECT_SOURCE_DIR}/assets)
file(GLOB embedded_names CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/images/*.png ${assets}/sounds/*.mp3)
list(APPEND embedded_names font.ttf)
list(SORT embedded_names)

set(index 0)
foreach(name IN LISTS embedded_names)
    if(name STREQUAL "font.ttf")
        set(path ${GLIMMERDEEP_FONT})
    else()
        set(path ${assets}/${name})
    endif()
    list(APPEND embedded_paths ${path})
    string(APPEND EMBEDDED_DATA "EMBED(${index}, \"${path}\")\n")
    string(APPEND EMBEDDED_ROWS "        {\"${name}\", {embedded_${index}_begin, embedded_${index}_end}},\n")
    math(EXPR index "${index} + 1")
endforeach()

set(embedded_source ${PROJECT_BINARY_DIR}/generated/embedded_files.cpp)
configure_file(cmake/embedded_files.cpp.in ${embedded_source} @ONLY)
set_source_files_properties(${embedded_source} PROPERTIES OBJECT_DEPENDS "${embedded_paths}")

add_library(embedded_files STATIC ${embedded_source})
target_include_directories(embedded_files PRIVATE ${PROJECT_SOURCE_DIR}/src)
# A compiler cache does not see the files that the assembler includes.
set_target_properties(embedded_files PROPERTIES CXX_COMPILER_LAUNCHER "")
