/*
 * Works out a sound's length from its container headers, without decoding samples. Load reads the
 * whole file into memory and passes it to LengthOf, which tries WAV and then Ogg Vorbis. A parser
 * returns -1 for bytes it cannot use, and Load turns a final negative result into a warning and
 * null.
 */
#include "engine/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

// Goes from the last byte to the first, so the highest byte ends up on top: 44 AC 00 00 in hex
// gives 44100. The caller has to check that the range lies within bytes.
std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// RIFF/WAVE: the data chunk's size over the format chunk's bytes per second.
double WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return -1.0;
    std::uint64_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(pos, 4);
        std::uint64_t size = ReadLittle(bytes, pos + 4, 4);
        std::size_t body = pos + 8;
        if (id == "fmt " && body + 12 <= bytes.size()) byteRate = ReadLittle(bytes, body + 8, 4);
        if (id == "data") {
            // A data chunk met before a usable format chunk has no rate to divide by.
            if (byteRate == 0) return -1.0;
            std::uint64_t available = bytes.size() - body;
            // The stated size is capped at the bytes present, so a truncated file reports only
            // what it holds: 176400 bytes at 88200 per second is 2 s.
            return static_cast<double>(size < available ? size : available) / static_cast<double>(byteRate);
        }
        // RIFF chunks are padded to an even size, so a chunk of 5 bytes advances 6.
        pos = body + static_cast<std::size_t>(size) + (size & 1);
    }
    return -1.0;
}

// Ogg Vorbis: the last page's granule position (samples) over the sample rate
// of the identification header.
double OggLength(std::string_view bytes) {
    if (bytes.size() < 58 || bytes.substr(0, 4) != "OggS") return -1.0;
    std::size_t segments = static_cast<unsigned char>(bytes[26]);
    // The page header's segment table has one byte per segment; with one segment, the packet
    // starts at 28.
    std::size_t packet = 27 + segments;
    if (packet + 16 > bytes.size() || bytes.substr(packet, 7) != "\x01vorbis") return -1.0;
    std::uint64_t rate = ReadLittle(bytes, packet + 12, 4);
    if (rate == 0) return -1.0;
    // Granule positions accumulate over the stream, so the last page holds the total: 96000 at
    // rate 48000 is 2 s.
    std::size_t last = bytes.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > bytes.size()) return -1.0;
    std::uint64_t granule = ReadLittle(bytes, last + 6, 8);
    return static_cast<double>(granule) / static_cast<double>(rate);
}

}  // namespace

double AudioClip::LengthOf(std::string_view bytes) {
    double length = WavLength(bytes);
    // Zero is a valid length, so an empty WAV is not tried as Ogg.
    return length >= 0.0 ? length : OggLength(bytes);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Could not open the sound " + path.string());
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    double length = LengthOf(bytes.str());
    if (length < 0.0) {
        Log::Warning("Not a WAV or Ogg Vorbis sound: " + path.string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.stem().string();
    clip->path = path;
    clip->length = static_cast<float>(length);
    return clip;
}

}  // namespace engine
