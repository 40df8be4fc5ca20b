/*
 * Feeds tiny pictures to the screen recorder through the camera's after-render hooks and checks
 * the BMP files its writer thread leaves in a temporary folder. A test steps one frame to start
 * the recording, calls Render once per picture, then joins the writer before it reads files or the
 * writer's plain fields. Log lines arrive from both threads and are kept under linesLock. A build
 * without threads skips the fixture's tests and runs only the last one.
 */
#include "devtools/ScreenRecorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderedFrame.h"
#include "support/TestScene.h"

namespace wb {
namespace {

namespace fs = std::filesystem;

// Frames and capture periods of 1/32 s add up exactly in binary, so every frame passes exactly one
// capture boundary.
constexpr int kRate = 32;
constexpr float kPeriod = 1.0f / kRate;

// A file that takes `limit` bytes and then fails, as a full disk does.
class FillingBuffer : public std::streambuf {
public:
    FillingBuffer(const fs::path& path, const size_t limit) : file(path, std::ios::binary), room(limit) {}

protected:
    // Reports fewer bytes than asked once the room runs out, which makes the stream's write set
    // its bad bit. With a limit of 20, a 54-byte write stores 20 and returns 20. The flush puts
    // those bytes on disk, so a partial file really exists for the recorder to delete.
    std::streamsize xsputn(const char* data, const std::streamsize count) override {
        const auto taken = static_cast<std::streamsize>(std::min<size_t>(room, static_cast<size_t>(count)));
        file.write(data, taken);
        file.flush();
        room -= static_cast<size_t>(taken);
        return taken;
    }
    // No put area is set, so single characters come through here and use up the same room as block
    // writes.
    int_type overflow(const int_type c) override {
        if (room == 0 || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::ofstream file;
    // Bytes still accepted; it cannot wrap below zero, because a write takes at most this many.
    size_t room;
};

struct FillingStream : std::ostream {
    // The base is constructed before the buffer member, so it starts with no buffer. Setting the
    // buffer afterwards also clears the bad bit that a null buffer leaves.
    FillingStream(const fs::path& path, const size_t limit) : std::ostream(nullptr), buffer(path, limit) {
        rdbuf(&buffer);
    }
    FillingBuffer buffer;
};

class Recorder : public ::testing::Test {
protected:
    Recorder() {
        // Leaves recorder null and folder empty, which the destructor checks for; SetUp then skips
        // the test.
        if (!ScreenRecorder::ThreadsAvailable()) return;
        // Process id and test name keep test processes that run side by side out of each other's
        // files.
        folder =
            fs::temp_directory_path() / ("wingbound-recorder-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // A 2 × 1 screen makes a correct readback 2 * 1 * 4 = 8 bytes long.
        world.engine.screen().width = 2;
        world.engine.screen().height = 1;
        world.engine.time().targetFrameRate = ScreenRecorder::kGameFrameRate;
        // The writer logs from its own thread.
        world.engine.log().SetSink([this](Log::Level level, std::string_view line) {
            const std::lock_guard<std::mutex> lock(linesLock);
            (level == Log::Level::Error ? errors : infos).emplace_back(line);
        });
        GameObject& object = world.scene->CreateGameObject("Main Camera");
        camera = &object.AddComponent<Camera>();
        recorder = &object.AddComponent<ScreenRecorder>();
        recorder->persistentDataPath = folder;
        recorder->frameRate = kRate;
        recorder->maxFrames = 10;
    }

    ~Recorder() override {
        // The writer must end first: until then it may still log through the sink, which captures
        // this fixture, and write into the folder removed below.
        if (recorder != nullptr) recorder->JoinWriter();
        world.engine.log().SetSink(nullptr);
        if (!folder.empty()) fs::remove_all(folder);
    }

    void SetUp() override {
        if (!ScreenRecorder::ThreadsAvailable()) GTEST_SKIP() << "this build has no threads";
    }

    // Every byte, alpha included, holds the shade, so any one colour byte identifies the picture
    // in its file.
    static RenderedFrame Picture(const uint8_t shade, const int width = 2, const int height = 1) {
        RenderedFrame frame;
        frame.width = width;
        frame.height = height;
        frame.rgba.assign(static_cast<size_t>(width * height * 4), shade);
        return frame;
    }

    // One frame of the game, then its picture through the camera, as the renderer delivers it.
    void Render(const RenderedFrame& picture, const float seconds = kPeriod) {
        world.Frame(seconds);
        // A recorder that has stopped takes its hook off the camera, so later pictures go nowhere.
        if (camera->hasAfterRenderHooks()) camera->DeliverFrame(picture);
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        // Directory order is unspecified. The sort is by text, so expected lists must be sorted
        // the same way once numbers reach two digits.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The first pixel's blue byte of a written frame: its shade.
    int ShadeOf(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        // Pixel data follows the 14-byte file header and the 40-byte info header. A missing or
        // short file gives -1, which equals no shade; the cast keeps shades above 127 positive.
        return bytes.size() > 54 ? static_cast<uint8_t>(bytes[54]) : -1;
    }

    bool Logged(const std::vector<std::string>& lines, const std::string& text) {
        const std::lock_guard<std::mutex> lock(linesLock);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // Read once the writer has ended.
    std::vector<std::string> Errors() {
        const std::lock_guard<std::mutex> lock(linesLock);
        return errors;
    }

    test::TestScene world;
    fs::path folder;
    Camera* camera = nullptr;
    ScreenRecorder* recorder = nullptr;
    std::mutex linesLock;
    std::vector<std::string> infos;
    std::vector<std::string> errors;
};

TEST_F(Recorder, CapturesExactlyMaxFramesAndWritesThemInOrder) {
    world.Frame(kPeriod);
    EXPECT_EQ(world.engine.time().targetFrameRate, kRate);
    EXPECT_TRUE(Logged(infos, "Capturing to: " + folder.string() + "/"));
    // Two pictures more than maxFrames are offered: shades 1 to 10 become frame0 to frame9, and 11
    // and 12 must leave no file.
    for (uint8_t shade = 1; shade <= 12; ++shade) Render(Picture(shade));

    EXPECT_FALSE(recorder->enabled());
    EXPECT_EQ(recorder->frameNumber, 10);
    recorder->JoinWriter();
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) expected.push_back("frame" + std::to_string(i) + ".bmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ShadeOf("frame" + std::to_string(i) + ".bmp"), i + 1);
    EXPECT_EQ(recorder->savingFrameNumber.load(), 10);
    // The game gets its own rate back, not the platform's default.
    EXPECT_EQ(world.engine.time().targetFrameRate, ScreenRecorder::kGameFrameRate);
    EXPECT_TRUE(Logged(infos, "SCREENRECORDER IO THREAD STARTED"));
    EXPECT_TRUE(Logged(infos, "SCREENRECORDER IO THREAD FINISHED"));
    EXPECT_TRUE(Logged(infos, "Saved 10 frames. 0 frames remaining."));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Recorder, ASlowFrameAppendsOneCopyPerCapturePeriod) {
    world.Frame(kPeriod);
    Render(Picture(7));
    // A frame three periods long passes three boundaries, so its picture is stored three times: 1
    // + 3 + 1 = 5 files.
    Render(Picture(9), 3 * kPeriod);
    Render(Picture(11));
    // The limit of 10 frames is not reached, so the recorder has to be switched off for the writer
    // to finish; it still writes what is queued.
    recorder->SetEnabled(false);
    recorder->JoinWriter();
    ASSERT_EQ(recorder->savingFrameNumber.load(), 5);
    const int shades[] = {7, 9, 9, 9, 11};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ShadeOf("frame" + std::to_string(i) + ".bmp"), shades[i]) << i;
}

TEST_F(Recorder, AFrameBetweenBoundariesCapturesNothing) {
    world.Frame(kPeriod);
    // Half a period reaches no boundary. The second half completes the period, so the one file
    // holds the second picture.
    Render(Picture(1), kPeriod / 2);
    Render(Picture(2), kPeriod / 2);
    recorder->SetEnabled(false);
    recorder->JoinWriter();
    EXPECT_EQ(Files(), std::vector<std::string>{"frame0.bmp"});
    EXPECT_EQ(ShadeOf("frame0.bmp"), 2);
}

TEST_F(Recorder, AWriteErrorDeletesThePartialFileAndEndsTheRecording) {
    // Twenty bytes end inside the 54-byte BMP headers, so the very first file fails.
    recorder->openFile = [](const fs::path& path) { return std::make_unique<FillingStream>(path, 20); };
    world.Frame(kPeriod);
    Render(Picture(1));
    // The writer gives up by itself: no flag from the frame loop is needed for it to end.
    recorder->JoinWriter();
    EXPECT_TRUE(recorder->writeFailed);
    EXPECT_FALSE(recorder->threadIsProcessing);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(recorder->QueuedFrames(), 0u);

    // The next frame sees it and stops capturing.
    Render(Picture(2));
    EXPECT_FALSE(recorder->enabled());
    EXPECT_FALSE(camera->hasAfterRenderHooks());
    EXPECT_EQ(recorder->QueuedFrames(), 0u);
    EXPECT_EQ(world.engine.time().targetFrameRate, ScreenRecorder::kGameFrameRate);
    ASSERT_GE(Errors().size(), 1u);
    EXPECT_EQ(Errors().front(),
              "ScreenRecorder cannot write " + (folder / "frame0.bmp").string() + "; recording stops");
}

TEST_F(Recorder, RefusesWhatItCannotWriteBeforeAnyWrite) {
    struct Case {
        const char* what;
        RenderedFrame frame;
        const char* error;
    };
    // One byte short of 8 gives the 7 in the message. The other case is consistent in itself, 12
    // bytes for 3 × 1, and differs only from the screen's size.
    RenderedFrame shortReadback = Picture(1);
    shortReadback.rgba.pop_back();
    const Case cases[] = {
        {"readback of the wrong length", shortReadback,
         "ScreenRecorder refused a readback of 7 bytes: 8 expected"},
        {"size changed", Picture(1, 3, 1), "ScreenRecorder render target size has changed!"},
    };
    for (const Case& c : cases) {
        {
            const std::lock_guard<std::mutex> lock(linesLock);
            errors.clear();
        }
        // Turns the recorder back on after the previous case made it stop.
        recorder->SetEnabled(true);
        world.Frame(kPeriod);
        // Without a hook Render would deliver nothing, and the case would pass its file checks
        // without testing the refusal.
        ASSERT_TRUE(camera->hasAfterRenderHooks()) << c.what;
        Render(c.frame);
        EXPECT_FALSE(recorder->enabled()) << c.what;
        recorder->JoinWriter();
        EXPECT_TRUE(Files().empty()) << c.what;
        EXPECT_EQ(recorder->frameNumber, 0) << c.what;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.what;
    }
}

TEST_F(Recorder, ReEnablingStartsANewWriterWhateverTheOldOneLeft) {
    recorder->maxFrames = 2;
    world.Frame(kPeriod);
    Render(Picture(1));
    Render(Picture(2));
    EXPECT_FALSE(recorder->enabled());
    recorder->JoinWriter();
    // A finished writer may leave its flag set; the next recording must not read it as "stop at once".
    recorder->terminateThreadWhenDone = true;

    // Here the writer starts within the call itself, with no frame in between. Numbering begins at
    // 0 again, so shades 5 and 6 replace the files of the first recording.
    recorder->SetEnabled(true);
    EXPECT_TRUE(recorder->threadIsProcessing);
    EXPECT_FALSE(recorder->terminateThreadWhenDone);
    Render(Picture(5));
    Render(Picture(6));
    recorder->JoinWriter();
    EXPECT_EQ(recorder->savingFrameNumber.load(), 2);
    EXPECT_EQ(ShadeOf("frame0.bmp"), 5);
    EXPECT_EQ(ShadeOf("frame1.bmp"), 6);
}

TEST_F(Recorder, AFrameRateOfZeroIsRefused) {
    recorder->frameRate = 0;
    world.Frame(kPeriod);
    EXPECT_FALSE(recorder->enabled());
    // The refusal comes before anything is set up: no thread, no hook and no changed frame rate to
    // undo.
    EXPECT_FALSE(recorder->encoderThread.joinable());
    EXPECT_FALSE(camera->hasAfterRenderHooks());
    EXPECT_EQ(world.engine.time().targetFrameRate, ScreenRecorder::kGameFrameRate);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ScreenRecorder needs a frameRate of at least 1, not 0"});
}

TEST_F(Recorder, AFullQueueDropsTheNewestCaptureInsteadOfGrowing) {
    // A writer held at its first file: the queue fills while the frame loop goes on.
    std::mutex gate;
    // Taken before the recording starts, so the writer cannot get past opening its first file.
    gate.lock();
    recorder->openFile = [&gate](const fs::path& path) {
        const std::lock_guard<std::mutex> wait(gate);
        return std::make_unique<std::ofstream>(path, std::ios::binary);
    };
    // Raised so that the frame limit does not end the recording while the queue fills.
    recorder->maxFrames = 1000;
    world.Frame(kPeriod);
    for (size_t i = 0; i < ScreenRecorder::kMaxQueuedFrames + 10; ++i) Render(Picture(3));
    EXPECT_LE(recorder->QueuedFrames(), ScreenRecorder::kMaxQueuedFrames);
    EXPECT_TRUE(Logged(errors, "ScreenRecorder dropped a frame: the writer is behind"));
    // Must come before the join, or the test would wait for ever on a writer that waits for the
    // gate. The join in turn must come before the test returns, since openFile refers to this
    // local mutex.
    gate.unlock();
    recorder->SetEnabled(false);
    recorder->JoinWriter();
    // A dropped capture takes no number, so the files run without gaps. The bound below is the
    // full queue plus the one frame the held writer may already have taken out.
    EXPECT_EQ(recorder->savingFrameNumber.load(), recorder->frameNumber);
    EXPECT_LE(recorder->frameNumber, static_cast<int>(ScreenRecorder::kMaxQueuedFrames) + 1);
}

TEST(RecorderWithoutThreads, SaysOnceThatItIsUnavailableAndTheGameGoesOn) {
    if (ScreenRecorder::ThreadsAvailable()) GTEST_SKIP() << "this build has threads";
    test::TestScene world;
    std::vector<std::string> lines;
    world.engine.log().SetSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    GameObject& object = world.scene->CreateGameObject("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
    ScreenRecorder& recorder = object.AddComponent<ScreenRecorder>();
    recorder.maxFrames = 5;
    world.Frames(3);
    // Enabling it a second time must not log the message again: the list is compared whole, with
    // its single line.
    recorder.SetEnabled(true);
    world.Frames(3);
    EXPECT_FALSE(recorder.enabled());
    EXPECT_FALSE(camera.hasAfterRenderHooks());
    EXPECT_EQ(lines,
              std::vector<std::string>{"ScreenRecorder is unavailable here: this build has no threads"});
    // The sink refers to the local list, which is destroyed before the world, so it is removed
    // first.
    world.engine.log().SetSink(nullptr);
}

}  // namespace
}  // namespace wb
