# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS). cpack writes the
# members of the .deb (debian-binary, control.tar.*, data.tar.*) with the mode of its
# temporary files, which follows the umask; dpkg-deb writes them 100644, and so does this,
# whatever the umask. After the archive's "!<arch>\n" each member has a 60-byte header
# (name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n"), then its data, padded to an
# even size.
foreach(package ${CPACK_PACKAGE_FILES})
  file(SIZE "${package}" end)
  set(at 8)
  while(at LESS end)
    math(EXPR mode_at "${at} + 40")
    math(EXPR size_at "${at} + 48")
    file(READ "${package}" size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no archive member at byte ${at}")
    endif()
    execute_process(COMMAND printf "100644  "
                    COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
