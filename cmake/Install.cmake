# The desktop game: `cmake --install` puts the binary in bin/, the assets in
# share/nonogram/assets, the menu entry in share/applications and the icons in
# the hicolor theme; `cpack -G DEB` packs the same tree as a Debian package.
install(TARGETS nonogram RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nonogram/assets)
set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/nonogram.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 64 128 256)
  install(FILES ${linux_dir}/icons/nonogram-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME nonogram.png)
endforeach()
install(FILES ${linux_dir}/icons/nonogram.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME nonogram)
set(CPACK_PACKAGE_VENDOR "The Nonogram developers")
set(CPACK_PACKAGE_CONTACT "The Nonogram developers <maintainers@nonogram.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Picture-logic puzzles: item and story collections")
set(CPACK_PACKAGE_INSTALL_DIRECTORY nonogram)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6, libstdc++6, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libpugixml1v5, libssl3, fonts-noto-cjk")
include(CPack)
