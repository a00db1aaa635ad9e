# rcc records each file's time: every rcc command of the build runs as ${O97_RCC} and
# depends on ${O97_SOURCE_DATE_STAMP}, so that the times are the build's source date, not
# those of the moment a file was made.
set(O97_RCC ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${O97_SOURCE_DATE_EPOCH} $<TARGET_FILE:Qt6::rcc>)

# o97_resource_library(TARGET NAME PREFIX FILES... [MORE_PREFIX P2 MORE_FILES...]): a static
# library with FILES embedded under the resource folder PREFIX (and MORE_FILES under P2),
# each by its file name. NAME is the rcc name for Q_INIT_RESOURCE(NAME); SOURCES adds sources;
# NO_COMPRESS keeps the files as they are (read in place, with no unpacking).
function(o97_resource_library target name prefix)
  cmake_parse_arguments(A "NO_COMPRESS" "MORE_PREFIX" "FILES;MORE_FILES;SOURCES" ${ARGN})
  set(folders "")
  foreach(group "${prefix};FILES" "${A_MORE_PREFIX};MORE_FILES")
    list(GET group 0 p)
    list(GET group 1 key)
    if(p STREQUAL "")
      continue()
    endif()
    set(entries "")
    foreach(f ${A_${key}})
      get_filename_component(n ${f} NAME)
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_BINARY_DIR} ${f})
      string(APPEND entries "    <file alias=\"${n}\">${rel}</file>\n")
    endforeach()
    string(APPEND folders "  <qresource prefix=\"${p}\">\n${entries}  </qresource>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n${folders}</RCC>\n")
  set(qrc_cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  set(compress "")
  if(A_NO_COMPRESS)
    set(compress --no-compress)
  endif()
  add_custom_command(
    OUTPUT ${qrc_cpp}
    COMMAND ${O97_RCC} --name ${name} ${compress} --output ${qrc_cpp} ${qrc}
    DEPENDS ${qrc} ${A_FILES} ${A_MORE_FILES} ${O97_SOURCE_DATE_STAMP}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  add_library(${target} STATIC ${A_SOURCES} ${qrc_cpp})
  set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOGEN ON)
endfunction()
