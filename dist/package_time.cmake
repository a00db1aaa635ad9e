# Read by cpack when it makes the package: the file times of the package are those of the
# build's source date, not of the moment the package is made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_O97_SOURCE_DATE_EPOCH})
endif()
