# Text is measured and drawn with FreeType (fontconfig stands in a system font for a missing
# font file); sound goes out through OpenAL Soft, decoded by libvorbisfile.

if(WIN32)
  # Windows has no fontconfig: there a missing font gives way to a font the game ships. OpenAL
  # is linked by the Windows area (Windows.cmake) when the cross-built libraries have it.
  pkg_check_modules(TEXTAUDIO REQUIRED IMPORTED_TARGET freetype2 vorbisfile)
else()
  pkg_check_modules(TEXTAUDIO REQUIRED IMPORTED_TARGET freetype2 fontconfig openal vorbisfile)
endif()
target_link_libraries(engine PUBLIC PkgConfig::TEXTAUDIO)

# The audio tests encode their own Ogg files and measure what OpenAL wrote with sox.
if(TARGET TestAudioEngine)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  target_link_libraries(TestAudioEngine PRIVATE PkgConfig::VORBISENC)
endif()
