# Every content/**/make_*.py is a generator. What it emits lands in <build>/assets, by resource path.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE generators CONFIGURE_DEPENDS content/make_*.py)

foreach(generator IN LISTS generators)
    cmake_path(GET generator STEM name)
    cmake_path(GET generator PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
    list(FILTER inputs EXCLUDE REGEX "__pycache__|\\.py$")
    set(manifest ${CMAKE_BINARY_DIR}/manifests/${name}.txt)
    add_custom_command(
        OUTPUT ${manifest}
        COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/content/generate.py ${generator}
                ${CMAKE_BINARY_DIR}/assets --manifest ${manifest}
        DEPENDS ${generator} ${inputs}
        DEPFILE ${manifest}.d
        COMMENT "Generating content: ${name}")
    list(APPEND manifests ${manifest})
endforeach()

add_custom_target(content ALL DEPENDS ${manifests})
