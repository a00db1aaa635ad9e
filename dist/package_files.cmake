# Run by cpack once the package's files are in place and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS). It gives the directories Debian's mode whatever the umask (the
# install rules give the files theirs), and splits the programs' debugging information into
# the debug-symbol package oddsmith97-dbgsym_VERSION_ARCH.deb, as Debian's dh_strip does:
# each program in usr/bin is stripped (and loses the compiler's .comment) and its symbols go
# to usr/lib/debug/.build-id/NN/REST.debug, where gdb finds them by the program's build ID.
set(dir_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
function(normal_dir_modes root)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
  foreach(e "${root}" ${entries})
    if(IS_DIRECTORY "${e}" AND NOT IS_SYMLINK "${e}")
      file(CHMOD "${e}" PERMISSIONS ${dir_mode})
    endif()
  endforeach()
endfunction()

set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(name ${CPACK_PACKAGE_NAME}-dbgsym)
set(dbg "${CPACK_TOPLEVEL_DIRECTORY}/${name}")
file(REMOVE_RECURSE "${dbg}")
file(GLOB programs "${stage}/usr/bin/*")
set(build_ids "")
foreach(p ${programs})
  execute_process(COMMAND ${CPACK_O97_READELF} -n "${p}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${p} has no build ID")
  endif()
  list(APPEND build_ids ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  set(debug_file "${dbg}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(debug_dir "${debug_file}" DIRECTORY)
  file(MAKE_DIRECTORY "${debug_dir}")
  execute_process(COMMAND ${CPACK_O97_OBJCOPY} --only-keep-debug --compress-debug-sections "${p}" "${debug_file}"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_O97_OBJCOPY} --strip-unneeded --remove-section=.comment --remove-section=.note
                          "--add-gnu-debuglink=${debug_file}" "${p}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${debug_file}" PERMISSIONS ${file_mode})
endforeach()
normal_dir_modes("${stage}")
if(NOT build_ids)
  return()
endif()

# The debug-symbol package: its files, the doc directory shared with the package, its
# control file and md5sums, packed by dpkg-deb (which takes SOURCE_DATE_EPOCH for the times).
file(MAKE_DIRECTORY "${dbg}/usr/share/doc" "${dbg}/DEBIAN")
file(CREATE_LINK ${CPACK_PACKAGE_NAME} "${dbg}/usr/share/doc/${name}" SYMBOLIC)
normal_dir_modes("${dbg}")
file(GLOB_RECURSE files RELATIVE "${dbg}" "${dbg}/usr/*")
file(GLOB_RECURSE dirs LIST_DIRECTORIES true RELATIVE "${dbg}" "${dbg}/usr/*")
list(SORT files)
set(md5sums "")
set(kib 0)
foreach(f ${files})
  if(IS_SYMLINK "${dbg}/${f}")
    math(EXPR kib "${kib} + 1")
  else()
    file(MD5 "${dbg}/${f}" md5)
    string(APPEND md5sums "${md5}  ${f}\n")
    file(SIZE "${dbg}/${f}" size)
    math(EXPR kib "${kib} + (${size} + 1023) / 1024")
  endif()
endforeach()
list(LENGTH dirs n_entries)
list(LENGTH files n_files)
math(EXPR kib "${kib} + ${n_entries} - ${n_files}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(SORT build_ids)
list(JOIN build_ids " " build_ids)
file(WRITE "${dbg}/DEBIAN/control"
"Package: ${name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${CPACK_PACKAGE_VERSION}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${CPACK_PACKAGE_VERSION})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${build_ids}
")
file(WRITE "${dbg}/DEBIAN/md5sums" "${md5sums}")
file(CHMOD "${dbg}/DEBIAN/control" "${dbg}/DEBIAN/md5sums" PERMISSIONS ${file_mode})
file(CHMOD "${dbg}/DEBIAN" PERMISSIONS ${dir_mode})
set(out "${CPACK_PACKAGE_DIRECTORY}/${name}_${CPACK_PACKAGE_VERSION}_${arch}.deb")
execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${dbg}" "${out}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "package: ${out} generated.")
