# Text is measured and drawn with FreeType (fontconfig stands in a system font for a missing
# font file); sound goes out through OpenAL Soft on Linux and PortAudio on Windows, decoded by
# libvorbisfile.

if(WIN32)
  # Windows has no fontconfig: there a missing font gives way to a font the game ships. PortAudio
  # is linked by the Windows area (Windows.cmake) when the cross-built libraries have it.
  pkg_check_modules(TEXTAUDIO REQUIRED IMPORTED_TARGET freetype2 vorbisfile)
else()
  pkg_check_modules(TEXTAUDIO REQUIRED IMPORTED_TARGET freetype2 fontconfig openal vorbisfile)
  get_target_property(galdmere_engine_sources engine SOURCES)
  list(FILTER galdmere_engine_sources EXCLUDE REGEX "/Engine/Audio/PortAudio[^/]*\\.cpp$")
  set_property(TARGET engine PROPERTY SOURCES ${galdmere_engine_sources})
endif()
target_link_libraries(engine PUBLIC PkgConfig::TEXTAUDIO)

# The audio tests encode their own Ogg files and measure what OpenAL wrote with sox.
if(TARGET TestAudioEngine)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  target_link_libraries(TestAudioEngine PRIVATE PkgConfig::VORBISENC)
endif()
