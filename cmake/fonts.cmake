# The game ships its own copies of the fonts that src/engine/text/font.cpp names, and of the Thai word list.
set(font_files Quicksand-Bold.ttf Comfortaa-Bold.ttf Harmattan-Bold.ttf Lohit-Devanagari.ttf Loma.otf
               wqy-microhei.ttc DejaVuSans.ttf thbrk.tri)
file(GLOB font_folders LIST_DIRECTORIES true /usr/share/fonts/* /usr/share/fonts/*/*)

foreach(font ${font_files})
    string(MAKE_C_IDENTIFIER "font_${font}" found)
    find_file(${found} ${font} PATHS ${font_folders} /usr/share/libthai NO_DEFAULT_PATH REQUIRED)
    configure_file(${${found}} ${CMAKE_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
