# o97_resource_library(TARGET NAME PREFIX FILES...): a static library with FILES (built
# files in this directory's build tree) embedded under the resource folder PREFIX, each
# by its file name. NAME is the rcc name for Q_INIT_RESOURCE(NAME); SOURCES adds sources.
function(o97_resource_library target name prefix)
  cmake_parse_arguments(A "" "" "FILES;SOURCES" ${ARGN})
  set(entries "")
  foreach(f ${A_FILES})
    get_filename_component(n ${f} NAME)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_BINARY_DIR} ${f})
    string(APPEND entries "    <file alias=\"${n}\">${rel}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
  set(qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(
    OUTPUT ${qrc_cpp}
    COMMAND Qt6::rcc --name ${name} --output ${qrc_cpp} ${qrc}
    DEPENDS ${qrc} ${A_FILES}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  add_library(${target} STATIC ${A_SOURCES} ${qrc_cpp})
  set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
endfunction()
