# Installing Quillbox like a desktop application, and its Debian package.
#
#   cmake --install build [--prefix PREFIX]      (DESTDIR in the environment is honoured)
#   cpack --config build/CPackConfig.cmake      (a .deb in the build folder)
#
# Installed under PREFIX: bin/quillbox; share/applications/app.quillbox.Quillbox.desktop;
# share/metainfo/app.quillbox.Quillbox.metainfo.xml; share/icons/hicolor/{SIZE}/apps/ the icon
# (scalable SVG and PNG sizes, drawn at build time by scripts/make_icon.py); share/man/man1/
# quillbox.1.gz (made at build time from the program's help by scripts/make_manpage.sh); and
# share/bash-completion/completions/quillbox.
include(GNUInstallDirs)

find_program(PYTHON3 python3 REQUIRED)
find_program(HELP2MAN help2man REQUIRED)

set(QUILLBOX_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_root ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files ${icon_root}/scalable/apps/app.quillbox.Quillbox.svg)
set(icon_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_root}/scalable/apps
    COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/make_icon.py --svg
            ${icon_root}/scalable/apps/app.quillbox.Quillbox.svg)
foreach(size ${QUILLBOX_ICON_SIZES})
  set(icon ${icon_root}/${size}x${size}/apps/app.quillbox.Quillbox.png)
  list(APPEND icon_files ${icon})
  list(APPEND icon_commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_root}/${size}x${size}/apps
       COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/make_icon.py ${size} ${icon})
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  ${icon_commands}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make_icon.py
  COMMENT "Drawing the hicolor icons"
  VERBATIM)

set(manpage ${CMAKE_BINARY_DIR}/man/quillbox.1.gz)
add_custom_command(
  OUTPUT ${manpage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make_manpage.sh $<TARGET_FILE:quillbox> ${manpage}
  DEPENDS quillbox ${CMAKE_SOURCE_DIR}/scripts/make_manpage.sh
  COMMENT "Making the manual page from the program's help"
  VERBATIM)

add_custom_target(install_data ALL DEPENDS ${icon_files} ${manpage})

install(TARGETS quillbox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/app.quillbox.Quillbox.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/app.quillbox.Quillbox.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/quillbox.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quillbox)

# The Debian package. Its dependencies come from dpkg-shlibdeps at packaging time
# (cmake/PackageDepends.cmake): over the program and over the window module embedded in it, whose
# GTK and WebKit libraries the program's own ELF header does not name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillbox developers")
set(CPACK_PACKAGE_CONTACT "The Quillbox developers <developers@quillbox.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "export chat history into files you can keep")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillbox exports the message history of Discord channels, threads and direct conversations\n"
    "into HTML pages, plain text, CSV or JSON, with a filter language, media download and\n"
    "archives that later updates extend. A window, the same interface in a browser, and a\n"
    "command line.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillbox.app)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# What no ELF header names: WebKit draws emoji (the channel picker's, the exports' previews) with
# an emoji font, and shows empty boxes without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-color-emoji)
set(QUILLBOX_PACKAGE_ELF_FILES $<TARGET_FILE:quillbox> $<TARGET_FILE:quillbox_window>)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package_elf_files.txt
     CONTENT "${QUILLBOX_PACKAGE_ELF_FILES}")
set(CPACK_QUILLBOX_ELF_LIST ${CMAKE_BINARY_DIR}/package_elf_files.txt)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake)
include(CPack)
