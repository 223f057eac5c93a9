/*
 * Checks how resources are found in an asset folder and an overlay, how clip lengths are read from
 * WAV and Ogg bytes, and how audio channels play against a device's clock. The fixture writes
 * small files into a folder of its own and builds a Resources on top of them, so files must be
 * written before they are loaded. The audio tests need no files: they advance the current device
 * by hand, and that device is shared by the whole process.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AudioChannel.h"
#include "engine/AudioDevice.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Writes the lowest byte first: Little(8000, 4) gives 40 1F 00 00. Bytes past the eighth are zero,
// because shifting a 64-bit value by 64 or more is undefined; this allows Little(0, 12).
std::string Little(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0);
    return out;
}

// A mono 16-bit WAV of `seconds` at 8000 Hz, silent.
std::string Wav(double seconds) {
    // The cast drops part of a sample before the doubling to two bytes each, so the size stays
    // even. Wav(0.5) has 4000 samples in 8000 bytes.
    auto dataSize = static_cast<std::uint32_t>(seconds * 8000) * 2;
    std::string fmt = Little(1, 2) + Little(1, 2) + Little(8000, 4) + Little(16000, 4) + Little(2, 2) + Little(16, 2);
    // The LIST chunk has an odd length, 3, and so needs a pad byte. A reader that does not skip it
    // would look for "data" one byte too early.
    return "RIFF" + Little(36 + dataSize, 4) + "WAVE" + "fmt " + Little(16, 4) + fmt + "LIST" + Little(3, 4) +
           "abc" + std::string(1, '\0') + "data" + Little(dataSize, 4) + std::string(dataSize, '\0');
}

// The pages of an Ogg Vorbis stream that the length needs: the identification
// header (sample rate) and a last page whose granule position counts the samples.
std::string Ogg(std::uint32_t rate, std::uint64_t samples) {
    // The explicit 7 is the packet type byte plus "vorbis"; the sample rate follows after the
    // four-byte version and the channel count.
    std::string ident = std::string("\x01vorbis", 7) + Little(0, 4) + Little(2, 1) + Little(rate, 4) +
                        Little(0, 12) + Little(0xB8, 1) + Little(1, 1);
    // The body is one segment whose size fits in one byte, so it must stay below 255 bytes.
    // Sequence number and checksum are zero, which suits only a reader that does not check them.
    auto page = [](std::uint64_t granule, const std::string& body) {
        return "OggS" + Little(0, 1) + Little(2, 1) + Little(granule, 8) + Little(1, 4) + Little(0, 4) +
               Little(0, 4) + Little(1, 1) + Little(body.size(), 1) + body;
    };
    return page(0, ident) + page(0, std::string(40, 'x')) + page(samples, std::string(20, 'y'));
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                ("nonogram-res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        // Leftovers of an earlier run would change which files are found, so the folder is removed
        // before the test as well as after it.
        std::filesystem::remove_all(base_);
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        std::filesystem::remove_all(base_);
        Log::SetEcho(true);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        auto path = base_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Each call returns a new object whose failed-read count starts at zero. Packed assets come
    // first, the overlay second.
    Resources Make() { return Resources(base_ / "assets", base_ / "overlay"); }

    std::filesystem::path base_;
};

TEST_F(ResourcesTest, TextIsFoundWithoutExtensionOverlayFirst) {
    Write("assets/Xml/nonolo.xml", "<packed/>");
    Write("assets/Xml/HowTo.xml", "<howto/>");
    Write("overlay/Xml/nonolo.xml", "<mine/>");
    Resources resources = Make();
    EXPECT_EQ(resources.LoadText("Xml/nonolo"), "<mine/>");
    EXPECT_EQ(resources.LoadText("Xml/HowTo"), "<howto/>");
    EXPECT_EQ(resources.failedReads(), 0);
    // An empty path switches the overlay off, and the next load already returns the packed text.
    resources.SetOverlay({});
    EXPECT_EQ(resources.LoadText("Xml/nonolo"), "<packed/>");
}

TEST_F(ResourcesTest, MissingOrEscapingTextIsAFailedRead) {
    Write("assets/Xml/nonolo.xml", "<packed/>");
    // This file lies next to the assets folder, so "../secret" would reach it if paths were
    // allowed to climb out.
    Write("secret.xml", "<outside/>");
    Resources resources = Make();
    // One path is missing, two climb out of the folder, one is empty, and the last carries an
    // extension although names are given without one. With the absolute path below, that makes six
    // failed reads.
    for (const char* path : {"Xml/BigMap", "../secret", "Xml/../../secret", "", "Xml/nonolo.xml"}) {
        EXPECT_FALSE(resources.LoadText(path)) << path;
    }
    EXPECT_FALSE(resources.LoadText((base_ / "secret").string()));
    EXPECT_EQ(resources.failedReads(), 6);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Error);
    EXPECT_EQ(Log::Lines().front().text, "Could not read the resource Xml/BigMap");
    // Lets a caller report text that was found but could not be used; it raises the same counter
    // and adds the reason to the message.
    resources.ReportUnreadable("Xml/nonolo", "no root element");
    EXPECT_EQ(resources.failedReads(), 7);
    EXPECT_EQ(Log::Lines().back().text, "Could not read the resource Xml/nonolo: no root element");
}

TEST_F(ResourcesTest, PicturesAreFoundQuietly) {
    Write("assets/Textures/nonolo.png", "png");
    Write("overlay/Textures/cup.png", "png");
    Resources resources = Make();
    EXPECT_EQ(resources.FindPicture("Textures/nonolo"), base_ / "assets/Textures/nonolo.png");
    EXPECT_EQ(resources.FindPicture("Textures/cup"), base_ / "overlay/Textures/cup.png");
    // Unlike missing text, a missing picture is neither counted nor logged.
    EXPECT_FALSE(resources.FindPicture("Textures/none"));
    EXPECT_EQ(resources.failedReads(), 0);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, ClipsOfAFolderWithTheirLengths) {
    Write("assets/Sounds/Efx/wrong.wav", Wav(0.5));
    // 88200 samples at 44100 per second last 2 seconds.
    Write("assets/Sounds/Efx/hint.ogg", Ogg(44100, 88200));
    Write("assets/Sounds/Efx/readme.txt", "not a clip");
    Write("assets/Sounds/Efx/Nested/deep.wav", Wav(1.0));
    Write("assets/Sounds/Bgm/lovely-waltz.wav", Wav(2.0));
    Write("overlay/Sounds/Efx/wrong.wav", Wav(0.25));
    Write("overlay/Sounds/Efx/broken.wav", "RIFF");
    Resources resources = Make();
    // Clips come back ordered by name, one per name, with the overlay's file preferred. The text
    // file is passed over silently and the nested folder is not entered.
    auto clips = resources.LoadClips("Sounds/Efx/");
    ASSERT_EQ(clips.size(), 2u);  // broken.wav is skipped with a warning
    EXPECT_EQ(clips[0]->name, "hint");
    EXPECT_FLOAT_EQ(clips[0]->length, 2.0f);
    EXPECT_EQ(clips[1]->name, "wrong");
    EXPECT_FLOAT_EQ(clips[1]->length, 0.25f);  // the overlay's
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(resources.LoadClips("Sounds/None/").empty());
    EXPECT_EQ(resources.LoadClips("Sounds/Bgm")[0]->name, "lovely-waltz");
}

// The packed clips, as the encoder wrote them: every one is measured.
TEST(AudioClipLength, MeasuresThePackedClips) {
    // NONOGRAM_SOURCE_DIR has to be defined by the build. Without packed clips the test is
    // skipped, not failed.
    Resources packed(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets", {});
    auto efx = packed.LoadClips("Sounds/Efx/");
    auto bgm = packed.LoadClips("Sounds/Bgm/");
    if (efx.empty() || bgm.empty()) GTEST_SKIP() << "no packed clips";
    for (const auto* clips : {&efx, &bgm}) {
        for (const auto& clip : *clips) {
            EXPECT_GT(clip->length, 0.02f) << clip->name;
            EXPECT_LT(clip->length, 600.0f) << clip->name;
        }
    }
}

TEST(AudioClipLength, RejectsWhatItCannotMeasure) {
    for (std::string bytes : {std::string(), std::string("RIFF0000WAVE"), std::string(100, 'x'),
                              std::string("OggS") + std::string(60, '\0')}) {
        // A negative length means that the bytes could not be measured.
        EXPECT_LT(AudioClip::LengthOf(bytes), 0.0);
    }
    // A data chunk longer than the file (cut short) counts only what is there.
    std::string wav = Wav(1.0);
    // The 56 header bytes and 16000 data bytes are cut to 8028, which leaves 7972 data bytes or
    // 3986 samples, about 0.498 seconds.
    EXPECT_NEAR(AudioClip::LengthOf(wav.substr(0, wav.size() / 2)), 0.5, 0.01);
}

// Makes a clip without any file or sound data; name and length are enough for the channel tests.
std::shared_ptr<const AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

TEST(HeadlessAudio, AChannelPlaysForItsClipsLengthInGameTime) {
    AudioChannel efx;
    efx.SetClip(Clip("wrong", 0.5f));
    efx.Play();
    // 29 frames make about 0.483 seconds, just short of the clip's 0.5. The next step crosses the
    // end, with 1e-4 added to cover rounding in the summed floats.
    for (int frame = 0; frame < 29; ++frame) AudioDevice::Current().Update(1.0f / 60.0f);
    EXPECT_TRUE(efx.isPlaying());
    AudioDevice::Current().Update(1.0f / 60.0f + 1e-4f);
    EXPECT_FALSE(efx.isPlaying());

    // A higher pitch plays the clip faster.
    efx.SetPitch(2.0f);
    efx.Play();
    // At pitch 2 the half-second clip needs only 0.25 seconds, so 0.26 ends it.
    AudioDevice::Current().Update(0.26f);
    EXPECT_FALSE(efx.isPlaying());

    AudioChannel bgm;
    bgm.SetClip(Clip("lovely-waltz", 1.0f));
    bgm.SetLoop(true);
    bgm.Play();
    AudioDevice::Current().Update(2.5f);
    EXPECT_TRUE(bgm.isPlaying());
    // After 2.5 seconds the one-second loop has wrapped twice and stands at 0.5.
    EXPECT_NEAR(bgm.time(), 0.5f, 1e-5f);
    bgm.Play();  // again from the start
    EXPECT_EQ(bgm.time(), 0.0f);
    bgm.SetClip(Clip("english-garden", 3.0f));  // a new clip stops the channel
    EXPECT_FALSE(bgm.isPlaying());
}

TEST(HeadlessAudio, EdgeCasesOfTheChannelState) {
    AudioChannel channel;
    channel.Play();  // no clip: nothing plays
    EXPECT_FALSE(channel.isPlaying());
    channel.SetVolume(3.0f);
    // Volume is clamped to the range 0 to 1.
    EXPECT_EQ(channel.volume(), 1.0f);
    channel.SetVolume(-1.0f);
    EXPECT_EQ(channel.volume(), 0.0f);
    channel.SetClip(Clip("silent", 0.0f));
    channel.SetLoop(true);
    channel.Play();
    AudioDevice::Current().Update(0.1f);  // an empty looping clip ends instead of spinning
    EXPECT_FALSE(channel.isPlaying());
}

// A backend device sees every channel, also those made before it was installed.
TEST(HeadlessAudio, InstallingADeviceMovesTheChannels) {
    struct Counting : AudioDevice {
        int plays = 0, stops = 0;
        void OnPlay(AudioChannel&) override { ++plays; }
        void OnStop(AudioChannel&) override { ++stops; }
    };
    AudioChannel before;
    before.SetClip(Clip("a", 1.0f));
    before.Play();
    auto owned = std::make_unique<Counting>();
    // Install takes ownership, so the raw pointer is the test's only access to the counters. It
    // must not be used once another device has been installed.
    Counting* device = owned.get();
    AudioDevice::Install(std::move(owned));
    EXPECT_EQ(device->channels().size(), 1u);
    // The channel was already playing, so the new device is told to play it as part of the
    // installation.
    EXPECT_EQ(device->plays, 1);
    {
        AudioChannel after;
        // A channel registers with the current device when constructed and leaves it when
        // destroyed, hence 2 here and 1 after the block.
        EXPECT_EQ(device->channels().size(), 2u);
    }
    EXPECT_EQ(device->channels().size(), 1u);
    before.Stop();
    EXPECT_EQ(device->stops, 1);
    // Null brings back a default device that takes over the remaining channel, so later tests do
    // not run on the counting one.
    AudioDevice::Install(nullptr);
    EXPECT_EQ(AudioDevice::Current().channels().size(), 1u);
}

}  // namespace
}  // namespace engine
