// The built-in back end of SoundFile, for builds without libsndfile: RIFF WAV files with
// 8, 16, 24 or 32-bit integer samples or 32 or 64-bit float samples (also in the
// extensible header), any number of channels. Written files are stereo 32-bit float.
#include "SoundFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace jrq::render {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t littleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int bytesPerFrame = 0;
};

// One sample of the data chunk, scaled to [-1, 1) for integers as libsndfile does.
double decodeSample(const unsigned char* bytes, const WavFormat& format)
{
    const int width = format.bitsPerSample / 8;
    if (format.tag == kFormatFloat) {
        if (width == 4) {
            float value = 0;
            const uint32_t bits = littleEndian(bytes, 4);
            std::memcpy(&value, &bits, 4);
            return value;
        }
        const uint64_t bits = littleEndian(bytes, 4) | uint64_t{littleEndian(bytes + 4, 4)} << 32;
        double value = 0;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    if (width == 1) // 8-bit WAV samples are unsigned
        return (static_cast<int>(bytes[0]) - 128) / 128.0;
    // Shift the sample to the top of 32 bits, so that the sign bit lands in place.
    const auto top = static_cast<int32_t>(littleEndian(bytes, width) << (32 - 8 * width));
    return top / 2147483648.0;
}

bool supported(const WavFormat& format)
{
    const int bits = format.bitsPerSample;
    const bool pcm =
        format.tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format.tag == kFormatFloat && (bits == 32 || bits == 64);
    return (pcm || floating) && format.channels > 0 && format.sampleRate > 0 &&
           format.bytesPerFrame == format.channels * bits / 8;
}

std::optional<WavFormat> parseFormatChunk(const unsigned char* chunk, uint32_t size)
{
    if (size < 16)
        return std::nullopt;
    WavFormat format;
    format.tag = static_cast<uint16_t>(littleEndian(chunk, 2));
    format.channels = static_cast<int>(littleEndian(chunk + 2, 2));
    format.sampleRate = static_cast<int>(littleEndian(chunk + 4, 4));
    format.bytesPerFrame = static_cast<int>(littleEndian(chunk + 12, 2));
    format.bitsPerSample = static_cast<int>(littleEndian(chunk + 14, 2));
    // The extensible header names the real format in the first two bytes of its GUID.
    if (format.tag == kFormatExtensible && size >= 26)
        format.tag = static_cast<uint16_t>(littleEndian(chunk + 24, 2));
    if (!supported(format))
        return std::nullopt;
    return format;
}

void appendLittleEndian(std::vector<unsigned char>& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void appendTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::optional<StereoAudio> SoundFile::readStereo(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "cannot open " + path + ": not a WAV file (this build reads WAV only)";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    // Chunks follow each other, each padded to an even size; a data chunk that claims more
    // than the file holds (a truncated file) gives what is there.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = littleEndian(bytes.data() + at + 4, 4);
        const size_t body = at + 8;
        const size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            format = parseFormatChunk(bytes.data() + body, static_cast<uint32_t>(available));
            if (!format) {
                error = path + ": unsupported WAV sample format";
                return std::nullopt;
            }
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && format) {
            const size_t frames = available / static_cast<size_t>(format->bytesPerFrame);
            if (frames == 0)
                break;
            const int width = format->bitsPerSample / 8;
            std::vector<double> samples(frames * static_cast<size_t>(format->channels));
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] =
                    decodeSample(bytes.data() + body + i * static_cast<size_t>(width), *format);
            return StereoAudio::fromInterleaved(samples, format->channels, format->sampleRate);
        }
        at = body + size + (size & 1);
    }
    error = path + " holds no audio";
    return std::nullopt;
}

bool SoundFile::writeStereoFloatWav(const std::string& path, const StereoAudio& audio,
                                    std::string& error)
{
    const auto dataSize = static_cast<uint32_t>(audio.left.size() * 2 * 4);
    std::vector<unsigned char> out;
    out.reserve(58 + dataSize);
    appendTag(out, "RIFF");
    appendLittleEndian(out, 50 + dataSize, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian(out, 18, 4);
    appendLittleEndian(out, kFormatFloat, 2);
    appendLittleEndian(out, 2, 2);
    appendLittleEndian(out, static_cast<uint32_t>(audio.sampleRate), 4);
    appendLittleEndian(out, static_cast<uint32_t>(audio.sampleRate) * 8, 4); // bytes per second
    appendLittleEndian(out, 8, 2);                                           // bytes per frame
    appendLittleEndian(out, 32, 2);
    appendLittleEndian(out, 0, 2); // no extension
    // Formats other than integer PCM carry the frame count in a fact chunk.
    appendTag(out, "fact");
    appendLittleEndian(out, 4, 4);
    appendLittleEndian(out, static_cast<uint32_t>(audio.left.size()), 4);
    appendTag(out, "data");
    appendLittleEndian(out, dataSize, 4);
    for (const double sample : audio.interleaved()) {
        const auto value = static_cast<float>(sample);
        uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        appendLittleEndian(out, bits, 4);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::string SoundFile::backendName()
{
    return "built-in WAV codec";
}

} // namespace jrq::render
