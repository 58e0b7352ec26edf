#include "engine/audio/AudioEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <vorbis/vorbisenc.h>

namespace engine {

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void PutPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

}  // namespace

std::string AudioEncoder::Wav16(const AudioClipData& clip) {
    const std::uint32_t bytes = std::uint32_t(clip.samples.size() * 2);
    std::string out;
    out.reserve(44 + bytes);
    out += "RIFF";
    PutU32(out, 36 + bytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, std::uint16_t(clip.channels));
    PutU32(out, std::uint32_t(clip.sampleRate));
    PutU32(out, std::uint32_t(clip.sampleRate * clip.channels * 2));
    PutU16(out, std::uint16_t(clip.channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, bytes);
    for (float s : clip.samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        PutU16(out, std::uint16_t(std::int16_t(std::lrint(clamped * 32767.0f))));
    }
    return out;
}

std::string AudioEncoder::Vorbis(const AudioClipData& clip, float quality, int serial) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, clip.channels, clip.sampleRate, std::clamp(quality, -0.1f, 1.0f)) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);

    const int frames = clip.frames();
    constexpr int kChunk = 4096;
    bool ended = false;
    for (int at = 0; !ended;) {
        const int count = std::min(kChunk, frames - at);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) {
                for (int c = 0; c < clip.channels; ++c) buffer[c][i] = clip.samples[std::size_t((at + i) * clip.channels + c)];
            }
            vorbis_analysis_wrote(&dsp, count);
            at += count;
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    PutPage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (count <= 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) PutPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace engine
