# What `cmake --install` installs: the game alone, which carries its pictures, sounds and font.
include(GNUInstallDirs)

install(TARGETS glimmerdeep)
install(FILES packaging/glimmerdeep.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/images/logo.png RENAME glimmerdeep.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES packaging/DejaVu-licence.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glimmerdeep)
