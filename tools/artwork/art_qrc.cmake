# cmake -DDIR=... -DQRC=... -P art_qrc.cmake: the resource list of the pictures in DIR,
# under /art, in name order.
file(GLOB pngs RELATIVE ${DIR} ${DIR}/*.png)
list(SORT pngs)
set(entries "")
foreach(f ${pngs})
  string(APPEND entries "    <file alias=\"${f}\">art/${f}</file>\n")
endforeach()
file(WRITE ${QRC} "<RCC>\n  <qresource prefix=\"/art\">\n${entries}  </qresource>\n</RCC>\n")
