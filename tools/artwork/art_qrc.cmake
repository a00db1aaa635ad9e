# cmake -DDIR=... -DQRC=... -DQRC_HIDPI=... -P art_qrc.cmake: the resource lists of the
# picture packs in DIR (one a device pixel ratio), under /art, in name order: the pack of
# the ratio 1 in QRC, the others in QRC_HIDPI.
file(GLOB packs RELATIVE ${DIR} ${DIR}/*.pack)
list(SORT packs)
set(entries "")
set(hidpi_entries "")
foreach(f ${packs})
  if(f STREQUAL "art@100.pack")
    string(APPEND entries "    <file alias=\"${f}\">art/${f}</file>\n")
  else()
    string(APPEND hidpi_entries "    <file alias=\"${f}\">art/${f}</file>\n")
  endif()
endforeach()
file(WRITE ${QRC} "<RCC>\n  <qresource prefix=\"/art\">\n${entries}  </qresource>\n</RCC>\n")
file(WRITE ${QRC_HIDPI} "<RCC>\n  <qresource prefix=\"/art\">\n${hidpi_entries}  </qresource>\n</RCC>\n")
