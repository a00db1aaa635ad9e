# What makes a build of Oddsmith 97 fit to ship as a Debian package.
#
# Hardening: the flags Debian builds its packages with (dpkg-buildflags with hardening=+all):
# the strong stack protector, fortified libc calls, format-string checks, a GOT that is
# read-only once the program has started (relro and immediate binding), position-independent
# programs, and where the compiler has them stack-clash protection and the x86 branch
# protection of newer Debian releases. Not in the sanitizer and fuzzer builds, whose checks
# fortified calls would get past; fortified calls also need an optimised build, so a Debug
# build has the rest only. O97_HARDENED tells whether this build has them all (the package
# test then reviews its package).
#
# Reproducibility: one commit gives byte-identical programs and packages wherever, whenever
# and under whichever umask it is built. The source and build trees' paths are written
# relative to the tree (-ffile-prefix-map), the package's files and directories have
# Debian's modes whatever the umask (dist/package.cmake), and every file time a build
# records (the embedded resources, the package's files) is O97_SOURCE_DATE_EPOCH:
# $SOURCE_DATE_EPOCH when it is set, else the time of the last commit, else (a tree without
# git) the date of the latest changelog entry.
if(NOT O97_SANITIZE AND NOT O97_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "O97_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_definitions(_FORTIFY_SOURCE=2)
    set(O97_HARDENED ON)
  endif()
endif()

file(RELATIVE_PATH build_in_source ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
if(build_in_source MATCHES "^\\.\\./" OR IS_ABSOLUTE "${build_in_source}")
  set(build_in_source build)
endif()
# The last map that matches a path wins: the build tree's, then the source tree's.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(NOT build_in_source STREQUAL "")
  add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=${build_in_source})
endif()

set(O97_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT O97_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(O97_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel --absolute-git-dir
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} RESULT_VARIABLE git_failed
                    OUTPUT_VARIABLE git_dirs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\n" ";" git_dirs "${git_dirs}")
    list(LENGTH git_dirs n)
    if(NOT git_failed AND n EQUAL 2)
      list(GET git_dirs 0 git_top)
    endif()
    # Only this tree's own history counts, not that of a repository it was unpacked in.
    if(git_top STREQUAL CMAKE_SOURCE_DIR)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE O97_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      # A new commit (or another checkout) configures the tree again, so that its times follow.
      list(GET git_dirs 1 git_dir)
      if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
      endif()
    endif()
  endif()
endif()
if(NOT O97_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(changelog ${CMAKE_SOURCE_DIR}/dist/changelog)
  find_program(O97_DPKG_PARSECHANGELOG dpkg-parsechangelog)
  if(O97_DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${O97_DPKG_PARSECHANGELOG} -l ${changelog} -S Timestamp
                    OUTPUT_VARIABLE O97_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT O97_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP ${changelog} O97_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
# Rebuilds what records the time when it changes.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/source_date_epoch.txt CONTENT "${O97_SOURCE_DATE_EPOCH}\n")
set(O97_SOURCE_DATE_STAMP ${CMAKE_BINARY_DIR}/source_date_epoch.txt)
