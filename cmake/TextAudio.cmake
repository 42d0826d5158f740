# Text is measured and drawn with FreeType (fontconfig stands in a system font for a missing
# font file); sound goes out through OpenAL Soft, decoded by libvorbisfile.

pkg_check_modules(TEXTAUDIO REQUIRED IMPORTED_TARGET freetype2 fontconfig openal vorbisfile)
target_link_libraries(engine PUBLIC PkgConfig::TEXTAUDIO)

# The audio tests encode their own Ogg files and measure what OpenAL wrote with sox.
if(TARGET TestAudioEngine)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  target_link_libraries(TestAudioEngine PRIVATE PkgConfig::VORBISENC)
endif()
