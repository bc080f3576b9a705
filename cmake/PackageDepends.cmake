# Read by cpack when it builds the Debian package: the package's Depends, as dpkg-shlibdeps works
# them out from the ELF files listed in CPACK_QUILLBOX_ELF_LIST (the program and the window module
# it embeds). CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS would look at the program only, and the
# window's GTK and WebKit would be missing.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# One path per list item (the file holds a CMake list).
file(READ ${CPACK_QUILLBOX_ELF_LIST} elf_files)
string(STRIP "${elf_files}" elf_files)
# dpkg-shlibdeps wants a source package around it: a minimal debian/control in a folder of its own.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${work})
file(WRITE ${work}/debian/control "Source: quillbox\n\nPackage: quillbox\nArchitecture: any\n")
execute_process(
  COMMAND ${DPKG_SHLIBDEPS} -O ${elf_files}
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE shlibdeps
  ERROR_VARIABLE shlibdeps_errors
  RESULT_VARIABLE shlibdeps_status)
if(NOT shlibdeps_status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${shlibdeps_errors}")
endif()
string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" depends "${shlibdeps}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
message(STATUS "quillbox depends on: ${depends}")
