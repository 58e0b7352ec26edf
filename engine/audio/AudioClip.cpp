#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>

#include <vorbis/vorbisfile.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::uint32_t ReadU32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadU16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

float PcmSample(const unsigned char* p, int bits) {
    switch (bits) {
        case 8: return (float(p[0]) - 128.0f) / 128.0f;
        case 16: return float(std::int16_t(ReadU16(p))) / 32768.0f;
        case 24: {
            std::int32_t v = std::int32_t(std::uint32_t(p[0] << 8) | std::uint32_t(p[1] << 16) | (std::uint32_t(p[2]) << 24));
            return float(v >> 8) / 8388608.0f;
        }
        default: return float(std::int32_t(ReadU32(p))) / 2147483648.0f;
    }
}

// The layout and sample bytes of a WAVE file.
struct WavLayout {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool pcmFloat = false;
    const unsigned char* pcm = nullptr;
    std::size_t pcmSize = 0;

    std::size_t step() const { return std::size_t(bits / 8); }
    std::size_t count() const { return pcmSize / step() / std::size_t(channels) * std::size_t(channels); }
};

// `bytes` may be only the start of a file of `fileSize` bytes: the layout and the sample count
// are then right, and the sample bytes past the start are not there to be read.
std::optional<WavLayout> ReadWav(std::string_view bytes, std::string* error, std::size_t fileSize = 0) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    fileSize = std::max(fileSize, size);
    if (size < 12 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        *error = "not a WAVE file";
        return std::nullopt;
    }
    int format = 0;
    WavLayout wav;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t chunk = ReadU32(data + at + 4);
        const unsigned char* body = data + at + 8;
        const std::size_t available = std::min<std::size_t>(chunk, size - at - 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0 && available >= 16) {
            format = ReadU16(body);
            wav.channels = ReadU16(body + 2);
            wav.rate = static_cast<int>(ReadU32(body + 4));
            wav.bits = ReadU16(body + 14);
            if (format == 0xFFFE && available >= 26) format = ReadU16(body + 24);  // extensible: the sub-format
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            wav.pcm = body;
            wav.pcmSize = std::min<std::size_t>(chunk, fileSize - at - 8);
        }
        at += 8 + std::size_t(chunk) + (chunk & 1u);
    }
    const int bits = wav.bits;
    const bool pcmInt = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    wav.pcmFloat = format == 3 && bits == 32;
    if (!wav.pcm || (!pcmInt && !wav.pcmFloat)) {
        *error = "unsupported WAVE encoding (PCM 8/16/24/32-bit or 32-bit float only)";
        return std::nullopt;
    }
    if (wav.channels < 1 || wav.channels > 2 || wav.rate < 1000 || wav.rate > 192000) {
        *error = "unsupported WAVE layout (" + std::to_string(wav.channels) + " channels, " + std::to_string(wav.rate) +
                 " Hz)";
        return std::nullopt;
    }
    return wav;
}

std::shared_ptr<AudioClipData> DecodeWav(std::string_view bytes, std::string* error) {
    const std::optional<WavLayout> wav = ReadWav(bytes, error);
    if (!wav) return nullptr;
    auto clip = std::make_shared<AudioClipData>();
    clip->sampleRate = wav->rate;
    clip->channels = wav->channels;
    const std::size_t step = wav->step();
    const std::size_t count = wav->count();
    clip->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = wav->pcm + i * step;
        if (wav->pcmFloat) {
            float v;
            std::memcpy(&v, p, sizeof v);
            clip->samples[i] = std::clamp(v, -1.0f, 1.0f);
        } else {
            clip->samples[i] = PcmSample(p, wav->bits);
        }
    }
    return clip;
}

struct MemoryFile {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t MemRead(void* out, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t want = size * count;
    const std::size_t have = std::min(want, file->bytes.size() - file->at);
    std::memcpy(out, file->bytes.data() + file->at, have);
    file->at += have;
    return size ? have / size : 0;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(file->at) : ogg_int64_t(file->bytes.size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(file->bytes.size())) return -1;
    file->at = std::size_t(target);
    return 0;
}

long MemTell(void* source) { return long(static_cast<MemoryFile*>(source)->at); }

std::size_t FileRead(void* out, std::size_t size, std::size_t count, void* source) {
    return std::fread(out, size, count, static_cast<std::FILE*>(source));
}
int FileSeek(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(source), static_cast<off_t>(offset), whence);
}
long FileTell(void* source) { return static_cast<long>(ftello(static_cast<std::FILE*>(source))); }

constexpr ov_callbacks kMemoryCallbacks{MemRead, MemSeek, nullptr, MemTell};
constexpr ov_callbacks kFileCallbacks{FileRead, FileSeek, nullptr, FileTell};

// Opens an Ogg Vorbis stream over `source` (a MemoryFile or an open FILE, after
// `callbacks`); false with the reason when it does not open.
bool OpenVorbis(void* source, const ov_callbacks& callbacks, OggVorbis_File& vf, std::string* error) {
    if (ov_open_callbacks(source, &vf, nullptr, 0, callbacks) != 0) {
        *error = "not a readable Ogg Vorbis stream";
        return false;
    }
    return true;
}

std::shared_ptr<AudioClipData> DecodeVorbis(std::string_view bytes, std::string* error) {
    MemoryFile file{bytes};
    OggVorbis_File vf;
    if (!OpenVorbis(&file, kMemoryCallbacks, vf, error)) return nullptr;
    const vorbis_info* info = ov_info(&vf, -1);
    auto clip = std::make_shared<AudioClipData>();
    clip->sampleRate = info ? int(info->rate) : 0;
    clip->channels = info ? info->channels : 0;
    if (clip->channels < 1 || clip->channels > 2) {
        ov_clear(&vf);
        *error = "unsupported Ogg Vorbis layout (" + std::to_string(clip->channels) + " channels)";
        return nullptr;
    }
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) clip->samples.reserve(std::size_t(total) * std::size_t(clip->channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long got = ov_read_float(&vf, &pcm, 4096, &section);
        if (got == 0) break;
        if (got < 0) {
            ov_clear(&vf);
            *error = "corrupt Ogg Vorbis data";
            return nullptr;
        }
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < clip->channels; ++c) clip->samples.push_back(std::clamp(pcm[c][i], -1.0f, 1.0f));
        }
    }
    ov_clear(&vf);
    return clip;
}

// The samples of a clip's file, as Decode reads them; nullptr with the reason otherwise.
std::shared_ptr<AudioClipData> DecodeFile(std::string_view bytes, std::string* error) {
    std::shared_ptr<AudioClipData> data;
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF") {
        data = DecodeWav(bytes, error);
    } else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        data = DecodeVorbis(bytes, error);
    } else {
        *error = "neither WAVE nor Ogg Vorbis";
    }
    if (data && data->frames() == 0) {
        data = nullptr;
        *error = "no samples";
    }
    return data;
}

// A clip kept as the name of its file, with the rate, layout and length the header of its
// `bytes` gives; nullptr with the reason for a file whose header does not read or that holds
// no samples.
std::shared_ptr<AudioClipSource> Outline(const fs::path& file, std::string_view bytes, std::size_t fileSize,
                                         std::string* error) {
    int rate = 0, channels = 0;
    long long frames = 0;
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF") {
        const std::optional<WavLayout> wav = ReadWav(bytes, error, fileSize);
        if (!wav) return nullptr;
        rate = wav->rate;
        channels = wav->channels;
        frames = static_cast<long long>(wav->count()) / channels;
    } else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") {
        // When `bytes` is only the start, the stream is read from the file itself, which
        // takes its header pages and its last page (for the length) and nothing between.
        MemoryFile stream{bytes};
        std::FILE* whole = bytes.size() < fileSize ? std::fopen(file.c_str(), "rb") : nullptr;
        OggVorbis_File vf;
        const bool open =
            whole ? OpenVorbis(whole, kFileCallbacks, vf, error) : OpenVorbis(&stream, kMemoryCallbacks, vf, error);
        if (open) {
            const vorbis_info* info = ov_info(&vf, -1);
            rate = info ? int(info->rate) : 0;
            channels = info ? info->channels : 0;
            frames = ov_pcm_total(&vf, -1);
            ov_clear(&vf);
        }
        if (whole) std::fclose(whole);
        if (!open) return nullptr;
        if (channels < 1 || channels > 2) {
            *error = "unsupported Ogg Vorbis layout (" + std::to_string(channels) + " channels)";
            return nullptr;
        }
    } else {
        *error = "neither WAVE nor Ogg Vorbis";
        return nullptr;
    }
    if (frames <= 0 || frames > std::numeric_limits<int>::max()) {
        *error = "no samples";
        return nullptr;
    }
    return std::make_shared<AudioClipSource>(file, rate, channels, int(frames));
}

bool IsClipFile(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".wav" || ext == ".ogg";
}

std::string LastPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A file's bytes, read at their size in one go (a clip file is read once and let go); with
// `limit`, only its first bytes, and its size in `fileSize`.
std::optional<std::string> ReadWhole(const fs::path& file, std::size_t limit = std::string::npos,
                                     std::size_t* fileSize = nullptr) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (fileSize != nullptr) *fileSize = size;
    std::string bytes(std::min(size, limit), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    return bytes;
}

constexpr std::size_t kHeaderBytes = 64 * 1024;

void EnsureLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<AudioClip>([](std::string_view path) -> std::unique_ptr<Object> {
            fs::path file = Resources::FindFile(path);
            if (file.empty()) return nullptr;
            std::string error;
            std::unique_ptr<AudioClip> clip;
            if (Audio::backend().audible()) {
                clip = AudioClip::Decode(LastPart(path), ReadWhole(file).value_or(std::string()), &error);
            } else {
                // The header is at a file's start (a file whose header reads only whole, a
                // WAVE file whose samples come late for one, is read again whole).
                std::size_t fileSize = 0;
                std::string bytes = ReadWhole(file, kHeaderBytes, &fileSize).value_or(std::string());
                std::shared_ptr<AudioClipSource> source = Outline(file, bytes, fileSize, &error);
                if (!source && bytes.size() < fileSize) {
                    bytes = ReadWhole(file).value_or(std::string());
                    source = Outline(file, bytes, bytes.size(), &error);
                }
                if (source) clip = std::make_unique<AudioClip>(LastPart(path), std::move(source));
            }
            if (!clip) {
                Log::Once(LogLevel::Error, "clip-decode:" + std::string(path),
                          "audio clip '" + std::string(path) + "' does not decode: " + error);
            }
            return clip;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

AudioClipSource::AudioClipSource(std::shared_ptr<const AudioClipData> data)
    : sampleRate_(data ? data->sampleRate : 0),
      channels_(data ? data->channels : 0),
      frames_(data ? data->frames() : 0),
      data_(data ? std::move(data) : std::make_shared<AudioClipData>()) {
    std::call_once(decoded_, [] {});
}

AudioClipSource::AudioClipSource(fs::path file, int sampleRate, int channels, int frames)
    : file_(std::move(file)), sampleRate_(sampleRate), channels_(channels), frames_(frames) {}

const std::shared_ptr<const AudioClipData>& AudioClipSource::data() const {
    std::call_once(decoded_, [this] {
        const std::optional<std::string> bytes = ReadWhole(file_);
        std::string error = "the file does not read";
        std::shared_ptr<AudioClipData> data = bytes ? DecodeFile(*bytes, &error) : nullptr;
        if (!data) {
            Log::Once(LogLevel::Error, "clip-decode:" + file_.string(),
                      "audio clip '" + file_.string() + "' does not decode: " + error);
            data = std::make_shared<AudioClipData>();
            data->sampleRate = sampleRate_;
            data->channels = channels_;
        }
        data_ = std::move(data);
    });
    return data_;
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioClipData> data)
    : AudioClip(std::move(name), std::make_shared<const AudioClipSource>(std::move(data))) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioClipSource> source)
    : Object(std::move(name)),
      source_(source ? std::move(source) : std::make_shared<const AudioClipSource>(nullptr)) {}

float AudioClip::length() const {
    return frequency() > 0 ? float(double(samples()) / double(frequency())) : 0.0f;
}

std::unique_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes, std::string* error) {
    std::string reason;
    std::shared_ptr<AudioClipData> data = DecodeFile(bytes, &reason);
    if (!data) {
        if (error) *error = reason;
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(data));
}

AudioClip* AudioClip::Load(std::string_view path) {
    EnsureLoader();
    return Resources::Load<AudioClip>(path);
}

std::vector<AudioClip*> AudioClip::LoadAll(std::string_view folder) {
    std::string base(folder);
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::set<std::string> names;
    std::error_code error;
    for (const fs::path& root : Resources::RootFolders()) {
        const fs::path dir = root / base;
        if (!fs::is_directory(dir, error)) continue;
        for (const auto& entry : fs::directory_iterator(dir, error)) {
            if (entry.is_regular_file(error) && IsClipFile(entry.path())) names.insert(entry.path().stem().string());
        }
    }
    std::vector<AudioClip*> clips;
    clips.reserve(names.size());
    for (const std::string& name : names) {
        if (AudioClip* clip = Load(base.empty() ? name : base + "/" + name)) clips.push_back(clip);
    }
    return clips;
}

}  // namespace engine
