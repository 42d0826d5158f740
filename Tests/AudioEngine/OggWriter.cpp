/*
 * Encodes a generated sine tone to an Ogg Vorbis file with libvorbis and libogg. Samples go into
 * the encoder in chunks; encodeBlocks turns them into packets, and writePages moves the resulting
 * pages to disk. The three header packets must come first, and a final empty write ends the
 * stream.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>

namespace {

// Moves every finished page of the stream into the file.
void writePages(ogg_stream_state& stream, FILE* file, bool flush)
{
    ogg_page page;
    // Pageout waits until a page is reasonably full, while flush forces out whatever is left.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
    {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
    }
}

void encodeBlocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, FILE* file)
{
    while (vorbis_analysis_blockout(&dsp, &block) == 1)
    {
        // No packet is taken here because the bitrate manager hands them out below.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet))
        {
            ogg_stream_packetin(&stream, &packet);
            writePages(stream, file, false);
        }
    }
}

} // namespace

bool writeSineOgg(const std::string& path, float seconds, int channels, int rate, float frequency)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
    {
        // Only info has been set up at this point, so nothing else needs clearing.
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushed so that the audio data starts on a new page, as Vorbis requires.
    writePages(stream, file, true);

    const long frames = std::lround(seconds * rate);
    const long chunk = 1024;
    const double pi = std::acos(-1.0);
    for (long start = 0; start < frames; start += chunk)
    {
        // The last chunk may be short: 0.5 s at 44100 Hz is 22050 frames, 21 full chunks and one
        // of 546.
        const long count = std::min(chunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i)
        {
            // Counting from start + i keeps the wave unbroken across chunks.
            const float sample = 0.5f * static_cast<float>(std::sin(2.0 * pi * frequency * (start + i) / rate));
            for (int c = 0; c < channels; ++c)
            {
                buffer[c][i] = sample;
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        encodeBlocks(dsp, block, stream, file);
    }
    // Zero samples tell the encoder that the input is over.
    vorbis_analysis_wrote(&dsp, 0);
    encodeBlocks(dsp, block, stream, file);
    writePages(stream, file, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing writes out buffered data, so a full disk can show up here.
    return std::fclose(file) == 0;
}
