# Compiles every QML file below the given folders into one flat resource folder, where each is a type that all the
# others can use without an import. Editing a layout only packs them again and links.
function(vyperon_layouts name)
    list(TRANSFORM ARGN APPEND /*.qml OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${patterns})
    set(folder ${CMAKE_BINARY_DIR}/layouts)
    foreach(layout ${layouts})
        cmake_path(GET layout FILENAME file)
        if(file IN_LIST files)
            message(FATAL_ERROR "Two layouts are named ${file}")
        endif()
        list(APPEND files ${file})
        file(STRINGS ${layout} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            cmake_path(GET layout STEM type)
            string(APPEND singletons "singleton ${type} 1.0 ${file}\n")
        endif()
        string(APPEND entries "<file alias=\"${file}\">${layout}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/qmldir CONTENT "${singletons}")
    file(CONFIGURE OUTPUT ${folder}/layouts.qrc CONTENT
         "<RCC><qresource prefix=\"/layouts\">\n<file>qmldir</file>\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${folder}/layouts.cpp
        COMMAND Qt6::rcc --name layouts --no-zstd --output ${folder}/layouts.cpp ${folder}/layouts.qrc
        DEPENDS ${layouts} ${folder}/layouts.qrc ${folder}/qmldir
        COMMENT "Packing layouts")
    add_library(${name} STATIC ${folder}/layouts.cpp)
    target_link_libraries(${name} PRIVATE $<LINK_ONLY:Qt6::Core>)
endfunction()
