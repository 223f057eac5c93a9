// Decodes every committed music and effect clip and checks what the game and the player
// rely on: the right names in the right folder, 44.1 kHz, a sensible length, not silent,
// not clipped, loops that join without a click and effects that all play at one loudness.
#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(NONOGRAM_SOURCE_DIR) / "assets" / "Sounds";

struct ClipSpec {
    std::string folder;
    std::string name;
    double minSeconds;
    double maxSeconds;
};

// Music loops run 30 to 90 s; effects stay under a second, the two jingles under three.
const std::vector<ClipSpec> kClips = {
    {"Bgm", "lovely-waltz", 30.0, 90.0},
    {"Bgm", "english-garden", 30.0, 90.0},
    {"Bgm", "waitingfortomorrow", 30.0, 90.0},
    {"Efx", "basic_button", 0.03, 1.0},
    {"Efx", "main_next_button", 0.03, 1.0},
    {"Efx", "Intro_button", 0.03, 1.0},
    {"Efx", "maker_pen", 0.03, 1.0},
    {"Efx", "story_page_change", 0.03, 1.0},
    {"Efx", "game_success", 0.5, 3.0},
    {"Efx", "game_fail", 0.5, 3.0},
    {"Efx", "wrong", 0.03, 1.0},
    {"Efx", "logicButton", 0.03, 1.0},
    {"Efx", "hint", 0.03, 1.0},
    {"Efx", "on_off_slide", 0.03, 1.0},
    {"Efx", "intro_note", 0.03, 1.0},
};

// One decoded clip, channels mixed down to mono for the level checks.
struct Decoded {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples;  // [channel][frame]
    std::vector<float> mono;

    double Seconds() const { return rate > 0 ? static_cast<double>(mono.size()) / static_cast<double>(rate) : 0.0; }
};

Decoded Decode(const fs::path& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.string().c_str(), &vf) != 0) {
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    d.rate = info->rate;
    d.channels = info->channels;
    d.samples.resize(static_cast<size_t>(d.channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&vf);
            return d;  // a corrupt stream stays !ok
        }
        if (frames == 0) {
            break;
        }
        for (int c = 0; c < d.channels; ++c) {
            d.samples[static_cast<size_t>(c)].insert(d.samples[static_cast<size_t>(c)].end(), pcm[c], pcm[c] + frames);
        }
    }
    ov_clear(&vf);
    const size_t n = d.samples.empty() ? 0 : d.samples[0].size();
    d.mono.assign(n, 0.0f);
    for (const auto& ch : d.samples) {
        for (size_t i = 0; i < n; ++i) {
            d.mono[i] += ch[i] / static_cast<float>(d.channels);
        }
    }
    d.ok = n > 0;
    return d;
}

// Each clip is decoded once for all the checks below.
const Decoded& Clip(const ClipSpec& clip) {
    static std::map<std::string, Decoded> cache;
    const std::string key = clip.folder + "/" + clip.name;
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, Decode(kSounds / clip.folder / (clip.name + ".ogg"))).first;
    }
    return it->second;
}

double Db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

double Rms(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) {
        sum += static_cast<double>(v) * v;
    }
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// RMS of the loudest 50 ms stretch: how loud an effect sounds when it hits.
double LoudestWindowRms(const std::vector<float>& x, long rate) {
    const size_t n = static_cast<size_t>(rate / 20);
    if (x.size() <= n) {
        return Rms(x);
    }
    double window = 0.0;
    for (size_t i = 0; i < n; ++i) {
        window += static_cast<double>(x[i]) * x[i];
    }
    double best = window;
    for (size_t i = n; i < x.size(); ++i) {
        window += static_cast<double>(x[i]) * x[i] - static_cast<double>(x[i - n]) * x[i - n];
        best = std::max(best, window);
    }
    return std::sqrt(std::max(best, 0.0) / static_cast<double>(n));
}

float Peak(const Decoded& d) {
    float peak = 0.0f;
    for (const auto& ch : d.samples) {
        for (float v : ch) {
            peak = std::max(peak, std::fabs(v));
        }
    }
    return peak;
}

class ClipTest : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(ClipTest, DecodesAtRateLengthAndLevel) {
    const ClipSpec& clip = GetParam();
    const fs::path path = kSounds / clip.folder / (clip.name + ".ogg");
    ASSERT_TRUE(fs::exists(path)) << path;
    const Decoded& d = Clip(clip);
    ASSERT_TRUE(d.ok) << "does not decode: " << path;
    EXPECT_EQ(d.rate, 44100);
    EXPECT_GE(d.Seconds(), clip.minSeconds);
    EXPECT_LE(d.Seconds(), clip.maxSeconds);
    EXPECT_GT(Db(Rms(d.mono)), -40.0) << "practically silent";
    EXPECT_LT(Peak(d), 0.999f) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(AllClips, ClipTest, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<ClipSpec>& p) {
                             std::string n = p.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return p.param.folder + "_" + n;
                         });

TEST(Clips, FoldersHoldExactlyTheGamesClips) {
    // A stray or misnamed file would be loaded under a name nobody plays, and the
    // intended clip would be missing at run time.
    for (const std::string folder : {"Bgm", "Efx"}) {
        std::set<std::string> expected, found;
        for (const auto& c : kClips) {
            if (c.folder == folder) {
                expected.insert(c.name);
            }
        }
        for (const auto& entry : fs::directory_iterator(kSounds / folder)) {
            found.insert(entry.path().stem().string() + entry.path().extension().string());
        }
        std::set<std::string> expectedFiles;
        for (const auto& n : expected) {
            expectedFiles.insert(n + ".ogg");
        }
        EXPECT_EQ(found, expectedFiles) << folder;
    }
}

TEST(Clips, MusicLoopsJoinWithoutAClick) {
    // The step from the last sample back to the first must look like any other step of
    // the music, not like a jump.
    for (const auto& clip : kClips) {
        if (clip.folder != "Bgm") {
            continue;
        }
        const Decoded& d = Clip(clip);
        ASSERT_TRUE(d.ok) << clip.name;
        for (const auto& ch : d.samples) {
            std::vector<float> steps(ch.size() - 1);
            for (size_t i = 1; i < ch.size(); ++i) {
                steps[i - 1] = std::fabs(ch[i] - ch[i - 1]);
            }
            const size_t q = steps.size() * 999 / 1000;
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(q), steps.end());
            const float typicalLargeStep = steps[q];
            EXPECT_LE(std::fabs(ch.front() - ch.back()), typicalLargeStep) << clip.name;
            // and the music does not fade out into the loop point
            const size_t tenth = static_cast<size_t>(d.rate / 10);
            const std::vector<float> head(ch.begin(), ch.begin() + static_cast<long>(tenth));
            const std::vector<float> tail(ch.end() - static_cast<long>(tenth), ch.end());
            EXPECT_GT(Db(Rms(head)), -40.0) << clip.name;
            EXPECT_GT(Db(Rms(tail)), -40.0) << clip.name;
        }
    }
}

TEST(Clips, EffectsShareOneLoudnessAndStartAndEndQuietly) {
    std::vector<std::pair<std::string, double>> levels;
    for (const auto& clip : kClips) {
        if (clip.folder != "Efx") {
            continue;
        }
        const Decoded& d = Clip(clip);
        ASSERT_TRUE(d.ok) << clip.name;
        levels.emplace_back(clip.name, Db(LoudestWindowRms(d.mono, d.rate)));
        // no click when a channel starts or stops the effect
        EXPECT_LT(std::fabs(d.mono.front()), 0.02f) << clip.name;
        EXPECT_LT(std::fabs(d.mono.back()), 0.02f) << clip.name;
    }
    ASSERT_FALSE(levels.empty());
    std::vector<double> sorted;
    for (const auto& l : levels) {
        sorted.push_back(l.second);
    }
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (const auto& [name, level] : levels) {
        EXPECT_NEAR(level, median, 1.5) << name << " is louder or softer than the other effects";
    }
}

}  // namespace
