// What the window backend does for the engine's services: sound through the
// mixer (or silently), the language of the preferred locales, and pictures
// read from files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AudioChannel.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/WindowApp.h"

namespace engine {
namespace {

// Checks the window backend against the real SDL libraries: sound goes to SDL's dummy driver, and
// pictures are written as PNG files, some then damaged, and read back. The helpers put small files
// into one scratch folder of the build tree; the tests feed them to the audio device or the
// picture reader and judge by mixer state, log lines and decode counts. The log, the audio device
// and the resources are shared by the whole process, so a test clears the log before counting its
// lines and installs its own device or resources before using them.
std::filesystem::path Scratch(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "backend_services";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// A silent mono 16-bit WAV file of the given length.
std::filesystem::path SilentWav(const std::string& name, double seconds) {
    // At 8000 samples a second, 0.5 s gives 4000 samples, 8000 data bytes and, with the 44 header
    // bytes, a file of 8044.
    const int rate = 8000;
    auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::uint32_t dataBytes = samples * 2;
    std::string bytes;
    // WAV numbers are little-endian; shifting out the lowest byte first gives that order whatever
    // the machine's own is.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](std::uint16_t v) { bytes += static_cast<char>(v & 0xFF); bytes += static_cast<char>(v >> 8); };
    bytes += "RIFF";
    // The RIFF size counts what follows its own field: 36 more header bytes, then the samples.
    u32(36 + dataBytes);
    bytes += "WAVEfmt ";
    // The format chunk, 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // sample and bits per sample. The two byte figures must agree with the 2 bytes per sample used
    // for dataBytes.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(dataBytes);
    bytes.append(dataBytes, '\0');
    std::filesystem::path file = Scratch(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// Starts with an empty log so that tests can count lines from zero. Each test sets SDL_AUDIODRIVER
// before it makes its device, since SDL reads the variable when it opens the sound.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        AudioDevice::Install(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioTest, AChannelSoundsOnTheMixerForAsLongAsTheGameSeesItPlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = std::make_unique<SdlAudioDevice>();
    // Install takes the ownership, so this pointer is good only while the device stays installed.
    SdlAudioDevice* sdl = device.get();
    AudioDevice::Install(std::move(device));
    ASSERT_TRUE(sdl->audible());
    auto clip = AudioClip::Load(SilentWav("half.wav", 0.5));
    ASSERT_TRUE(clip);

    AudioChannel channel;
    channel.SetClip(clip);
    channel.SetVolume(0.5f);
    channel.Play();
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Time passes for the channel by what Update is given, not by the clock: 20 frames are 0.33 s
    // of the 0.5 s clip, and the next 20 reach 0.67 s, past its end.
    for (int i = 0; i < 20; ++i) AudioDevice::Current().Update(1.0f / 60.0f);
    EXPECT_TRUE(channel.isPlaying());
    for (int i = 0; i < 20; ++i) AudioDevice::Current().Update(1.0f / 60.0f);
    EXPECT_FALSE(channel.isPlaying()) << "0.5 s is 30 frames";
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A looping clip plays on until stopped; a channel that goes away is silenced.
    channel.SetLoop(true);
    channel.Play();
    // A full second, twice the clip's length, so a channel still playing here must have looped.
    for (int i = 0; i < 60; ++i) AudioDevice::Current().Update(1.0f / 60.0f);
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    channel.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    {
        AudioChannel shortLived;
        shortLived.SetClip(clip);
        shortLived.SetLoop(true);
        shortLived.Play();
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    // The mixer is looked at only after an Update, so the device has until the next frame to
    // silence a channel that was destroyed.
    AudioDevice::Current().Update(1.0f / 60.0f);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The music streams from its file; an effect is decoded once and stays; a second
// long clip, while the stream is taken, is decoded whole and let go once done.
TEST_F(AudioTest, TheMusicStreamsAndALongClipIsHeldOnlyWhilePlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice* sdl = device.get();
    AudioDevice::Install(std::move(device));
    ASSERT_TRUE(sdl->audible());
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) AudioDevice::Current().Update(1.0f / 60.0f);
    };
    // Held by pointer so that the test can destroy this channel while the device and the other
    // channels live on.
    auto music = std::make_unique<AudioChannel>();
    AudioChannel effect, voice;
    // The long clips hold 112000 bytes of samples, the effect 1600: far enough apart for
    // kKeptClipBytes to lie between them once decoded.
    music->SetClip(AudioClip::Load(SilentWav("music.wav", 7.0)));
    music->SetLoop(true);
    effect.SetClip(AudioClip::Load(SilentWav("short.wav", 0.1)));
    voice.SetClip(AudioClip::Load(SilentWav("voice.wav", 7.0)));
    // The order matters: the music starts first and takes the one stream, so the voice started
    // later has to be decoded.
    music->Play();
    effect.Play();
    // Half a second, well past the effect's 0.1 s, so what is still decoded afterwards was kept
    // after it ended.
    frames(30);
    EXPECT_EQ(sdl->streaming(), music.get());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_GT(sdl->decodedBytes(), 0u) << "the effect stays decoded";
    EXPECT_LT(sdl->decodedBytes(), SdlAudioDevice::kKeptClipBytes) << "the music is not decoded whole";

    voice.Play();
    frames(1);
    EXPECT_GT(sdl->decodedBytes(), SdlAudioDevice::kKeptClipBytes) << "the stream is taken: decoded whole";
    // The decoded voice is checked after one more frame, so the memory need not be gone when Stop
    // returns.
    voice.Stop();
    frames(1);
    EXPECT_LT(sdl->decodedBytes(), SdlAudioDevice::kKeptClipBytes) << "let go once nothing plays it";

    music->SetVolume(0.5f);
    // With -1 the mixer only reports the music volume and leaves it as it is.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    music->Stop();
    EXPECT_EQ(sdl->streaming(), nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Stop gave the stream back with no Update in between, so the same channel can take it again
    // at once.
    music->Play();
    EXPECT_EQ(sdl->streaming(), music.get());
    music.reset();
    frames(1);
    EXPECT_EQ(sdl->streaming(), nullptr) << "a channel that goes away stops its stream";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, WithoutASoundCardTheGameRunsSilentlyWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = std::make_unique<SdlAudioDevice>();
    EXPECT_FALSE(device->audible());
    AudioDevice::Install(std::move(device));
    // Ends the test on failure, because the next lines index into the log.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Info);
    EXPECT_NE(Log::Lines()[0].text.find("runs silently"), std::string::npos);

    AudioChannel channel;  // still busy for its clip's length, as headless
    channel.SetClip(AudioClip::Load(SilentWav("tenth.wav", 0.1)));
    channel.Play();
    // Half of the 0.1 s clip; the second step brings the total to 0.11 s, just past its end.
    AudioDevice::Current().Update(0.05f);
    EXPECT_TRUE(channel.isPlaying());
    AudioDevice::Current().Update(0.06f);
    EXPECT_FALSE(channel.isPlaying());
    // Playing a clip adds no line of its own: the message belongs to the device's start.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST(PreferredLanguage, ComesFromTheFirstLocaleAndIsEnglishOtherwise) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko"}, {"ja_JP.UTF-8", "ja"}, {"de_DE.UTF-8", "en"}, {"C", "en"}, {"", "en"}};
    // These variables can also name the user's locale, so a setting on the machine could outweigh
    // the LANG under test.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    const char* old = std::getenv("LANG");
    // Copied, because the text getenv points to may change or vanish at the next setenv.
    std::string saved = old != nullptr ? old : "";
    for (auto [lang, expected] : cases) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(WindowApp::PreferredLanguage(), expected) << lang;
    }
    setenv("LANG", saved.c_str(), 1);
}

TEST(PictureFileTest, ReadsAPngBottomRowFirstWithItsAlpha) {
    Log::SetEcho(false);
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, so px[0] is
    // red and px[3] alpha.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 3, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    std::memset(px, 0, static_cast<std::size_t>(s->pitch) * 3);
    // The file's top-left pixel red and opaque, its bottom-right blue and half transparent.
    px[0] = 255;
    px[3] = 255;
    // Two rows down and one 4-byte pixel to the right. Rows are stepped by pitch, which may be
    // wider than the pixels in them.
    std::uint8_t* bottomRight = px + 2 * s->pitch + 4;
    bottomRight[2] = 255;
    bottomRight[3] = 128;
    std::filesystem::path file = Scratch("picture.png");
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);

    auto texture = PictureFile::Load(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 3);
    // Texture rows count up from the bottom, so the file's top row of three is y = 2 and its
    // bottom row y = 0.
    EXPECT_EQ(texture->GetPixel32(0, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel32(1, 0), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    EXPECT_EQ(texture->uploadCount(), 1);

    Log::Clear();
    EXPECT_FALSE(PictureFile::Load(Scratch("missing.png")));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
}

// A small real picture written by the image library, then with its header
// bytes [from, from + bytes.size()) replaced (a damaged file).
std::filesystem::path DamagedPng(const std::filesystem::path& file, std::size_t from, const std::string& bytes) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    std::memset(s->pixels, 200, static_cast<std::size_t>(s->pitch) * 4);
    std::filesystem::create_directories(file.parent_path());
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    // Opening for both reading and writing keeps the file's contents; writing alone would empty
    // it. Only the given bytes change, so empty bytes leave a sound picture, which the cache and
    // probe tests rely on. The header's checksum is not renewed.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(from));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// 30000 as the four big-endian bytes of a PNG header's width or height.
const std::string k30000("\x00\x00\x75\x30", 4);

TEST(PictureFileTest, RefusesDamagedOrHugePicturesFromTheirHeaderWithALineNamingTheFile) {
    Log::SetEcho(false);
    struct Case {
        const char* name;
        std::size_t from;
        std::string bytes;
        const char* says;
    };
    // In a PNG the width starts at byte 16 and the height at byte 20; a side that is not
    // overwritten stays 4. The strings need an explicit length because they begin with zero bytes.
    // 0x4001 is 16385, one more than the tallest picture read below, while 4097 x 4096 has both
    // sides well under that and is refused for its 16781312 pixels in all.
    const Case cases[] = {
        {"huge.png", 16, k30000 + k30000, "claims 30000 x 30000 pixels"},
        {"wide.png", 16, k30000, "claims 30000 x 4 pixels"},
        {"tall.png", 20, std::string("\x00\x00\x40\x01", 4), "claims 4 x 16385 pixels"},
        {"large.png", 16, std::string("\x00\x00\x10\x01\x00\x00\x10\x00", 8), "claims 4097 x 4096 pixels"},
        {"empty.png", 16, std::string(4, '\0'), "claims 0 x 4 pixels"},
        {"notpng.png", 0, "GIF89a", "not a PNG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path file = DamagedPng(Scratch(c.name), c.from, c.bytes);
        Log::Clear();
        EXPECT_FALSE(PictureFile::Load(file));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].text.find(file.string()), std::string::npos) << Log::Lines()[0].text;
        EXPECT_NE(Log::Lines()[0].text.find(c.says), std::string::npos) << Log::Lines()[0].text;
    }
    // A strip of clip frames one under the other, as tall as allowed, still reads.
    std::filesystem::path edge = Scratch("edge.png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 16384, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, edge.string().c_str()), 0);
    SDL_FreeSurface(s);
    auto texture = PictureFile::Load(edge);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->height(), 16384);
}

TEST(PictureFileTest, EachPictureResourceIsDecodedOnceAndSharedAndAFailureIsNotRetried) {
    Log::SetEcho(false);
    std::filesystem::path root = Scratch("cache-root");
    // The scratch folder outlives a run, so files of an earlier one are removed first.
    std::filesystem::remove_all(root);
    DamagedPng(root / "Textures/UI/cell_fill.png", 0, "");
    // The header is damaged, so this file exists but is refused, unlike the name asked for later
    // that has no file.
    DamagedPng(root / "Textures/UI/cell_cross.png", 16, k30000 + k30000);
    // A new store starts with an empty cache and its counts at zero.
    Resources::Main() = Resources(root, {});
    Log::Clear();

    auto first = PictureFile::LoadResource("Textures/UI/cell_fill");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Textures/UI/cell_fill");
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(PictureFile::LoadResource("Textures/UI/cell_fill"), first);
        EXPECT_FALSE(PictureFile::LoadResource("Textures/UI/cell_cross"));
    }
    EXPECT_FALSE(PictureFile::LoadResource("Textures/UI/no_such_picture"));
    EXPECT_TRUE(first->canReleasePixels()) << "read from a file: it can be read again";
    EXPECT_EQ(Resources::Main().pictureDecodes(), 2);
    // One first request, 200 in the loop and one for the name without a file. The 200 repeats,
    // failures included, caused no further decode.
    EXPECT_EQ(Resources::Main().pictureRequests(), 202);
    ASSERT_EQ(Log::Lines().size(), 1u) << "the damaged picture is reported once";
    EXPECT_NE(Log::Lines()[0].text.find("cell_cross.png"), std::string::npos);

    // A change of folders drops the cache: a picture put in the overlay is read.
    std::filesystem::path overlay = Scratch("cache-overlay");
    std::filesystem::remove_all(overlay);
    DamagedPng(overlay / "Textures/UI/cell_cross.png", 0, "");
    Resources::Main().SetOverlay(overlay);
    EXPECT_TRUE(PictureFile::LoadResource("Textures/UI/cell_cross"));
    // The old texture is still held by first, so a new one cannot have the same address and the
    // comparison is meaningful.
    EXPECT_NE(PictureFile::LoadResource("Textures/UI/cell_fill"), first);
    // The counts start again with the cache: two decodes since the overlay was set, not four in
    // all.
    EXPECT_EQ(Resources::Main().pictureDecodes(), 2);
    Resources::Main() = Resources();
}

// A picture can be looked for without decoding it: its file's header is read.
TEST(PictureFileTest, AProbeReadsOnlyTheHeader) {
    Log::SetEcho(false);
    std::filesystem::path root = Scratch("probe-root");
    std::filesystem::remove_all(root);
    DamagedPng(root / "Textures/UI/good.png", 0, "");
    DamagedPng(root / "Textures/UI/huge.png", 16, k30000 + k30000);
    Resources::Main() = Resources(root, {});
    Log::Clear();
    EXPECT_TRUE(PictureFile::ProbeResource("Textures/UI/good"));
    EXPECT_FALSE(PictureFile::ProbeResource("Textures/UI/missing"));
    EXPECT_TRUE(Log::Lines().empty()) << "a missing picture is the caller's to report";
    // The header alone gives the size, so the picture is refused, and reported, without touching
    // its pixels.
    EXPECT_FALSE(PictureFile::ProbeResource("Textures/UI/huge"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("claims 30000 x 30000"), std::string::npos) << Log::Lines()[0].text;
    EXPECT_EQ(Resources::Main().pictureDecodes(), 0);
    Resources::Main() = Resources();
}

// Unlike the 4 x 4 pictures, which the cache keeps, a 600 x 600 one comes back with only its size
// known. Its pixels are read at the first access, can be given up and read again, and the texture
// dies with its last holder.
TEST(PictureFileTest, ABigPictureIsSharedWhileHeldAndGivesItsMemoryBackWhenLetGo) {
    Log::SetEcho(false);
    std::filesystem::path root = Scratch("big-root");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Textures/UI");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 32, SDL_PIXELFORMAT_RGBA32);
    // Three different channel values, so a swapped channel would show in the checks.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (root / "Textures/UI/bg_play.png").string().c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(s, (root / "Textures/UI/bg_broken.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    // The PNG signature and header chunk take 33 bytes, so 60 leaves the size readable and cuts
    // the pixel data. Loading therefore succeeds, and the failure comes at the first pixel read.
    std::filesystem::resize_file(root / "Textures/UI/bg_broken.png", 60);  // the header, then nothing
    Resources::Main() = Resources(root, {});

    // Decoded only when first needed, and again after the pixels were given up.
    std::shared_ptr<Texture2D> background = PictureFile::LoadResource("Textures/UI/bg_play");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->width(), 600);
    EXPECT_TRUE(background->pixelsReleased()) << "not decoded yet";
    // Reading any pixel brings them all in, so the check that they are released has to come before
    // this line.
    EXPECT_EQ(background->GetPixel32(599, 599).g, 20);
    EXPECT_EQ(background->pixelReloads(), 1);
    ASSERT_TRUE(background->ReleasePixels());
    EXPECT_EQ(background->GetPixel32(0, 0).b, 30);
    EXPECT_EQ(background->pixelReloads(), 2);
    // Reading the pixels again counts as a reload of the same texture, not as a decode: two
    // reloads, still one decode.
    EXPECT_EQ(Resources::Main().pictureDecodes(), 1);
    EXPECT_EQ(PictureFile::LoadResource("Textures/UI/bg_play"), background) << "shared while held";
    // Watches without holding, so background is the last owner and resetting it shows whether the
    // cache keeps one too.
    std::weak_ptr<Texture2D> watch = background;
    background.reset();
    EXPECT_TRUE(watch.expired()) << "the cache does not hold a big picture";
    EXPECT_TRUE(PictureFile::LoadResource("Textures/UI/bg_play"));
    EXPECT_EQ(Resources::Main().pictureDecodes(), 2) << "taken up again when asked for again";

    // A big picture whose body does not decode reads as clear, with a line naming it.
    std::shared_ptr<Texture2D> broken = PictureFile::LoadResource("Textures/UI/bg_broken");
    ASSERT_TRUE(broken);
    Log::Clear();
    EXPECT_EQ(broken->GetPixel32(5, 5).a, 0);
    // Even after a failure there are 360000 pixels, so code that indexes by width and height stays
    // in range.
    EXPECT_EQ(broken->pixels32().size(), 600u * 600u);
    ASSERT_FALSE(Log::Lines().empty());
    // Looks at the last line rather than a count, since other lines may come before it.
    EXPECT_NE(Log::Lines().back().text.find("Textures/UI/bg_broken could not be read"), std::string::npos)
        << Log::Lines().back().text;
    Resources::Main() = Resources();
}

}  // namespace
}  // namespace engine
