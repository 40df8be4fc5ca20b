#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "platform/core/Component.h"

namespace wb {

class Camera;
class Log;
struct RenderedFrame;

// On a camera: captures the finished picture at a fixed rate through the camera's after-render hook into a
// queue, and a writer thread encodes each captured frame as a numbered bitmap (frame0.bmp, frame1.bmp, …)
// in `persistentDataPath`, until `maxFrames` frames are captured. The frame loop only copies the pixels
// into the queue; encoding and the disk are the writer's. The writer is the only other thread of the game;
// the queue is shared under one lock, the two flags are atomic.
//
// Each enable sets up a fresh recording with a new writer (the previous one is joined first); disabling
// lets the writer finish the queue and end, and gives the game back its frame rate. Where the build has no
// threads (the page) the recorder says so once on the engine log and switches itself off.
class ScreenRecorder : public Component {
public:
    // Opens a frame's file for writing; tests swap in one that fails.
    using FileOpener = std::function<std::unique_ptr<std::ostream>(const std::filesystem::path&)>;

    static constexpr int kDefaultFrameRate = 30;
    // The game's own rate, set back when recording ends.
    static constexpr int kGameFrameRate = 60;
    // Frames held while the writer is behind. A full queue drops the newest capture rather than stall the
    // frame loop or grow without bound.
    static constexpr size_t kMaxQueuedFrames = 64;

    int maxFrames = 0;
    // Captured frames per second of game time; 0 or less is refused at set-up.
    int frameRate = kDefaultFrameRate;
    std::thread encoderThread;
    float captureFrameTime = 0.0f;
    double lastFrameTime = 0.0;
    int frameNumber = 0;
    // Written by the writer; also the number in the next file's name.
    std::atomic<int> savingFrameNumber{0};
    std::deque<std::vector<uint8_t>> frameQueue;
    std::filesystem::path persistentDataPath;
    int screenWidth = 0;
    int screenHeight = 0;
    std::atomic<bool> threadIsProcessing{false};
    std::atomic<bool> terminateThreadWhenDone{false};
    // Set by the writer when a file could not be written: capturing stops at the next frame.
    std::atomic<bool> writeFailed{false};
    FileOpener openFile;

    ScreenRecorder();
    ~ScreenRecorder() override;

    // The after-render step: the frame is only read, so the picture always passes on unchanged.
    void OnAfterRender(const RenderedFrame& frame);
    // Body of the writer thread.
    void EncodeAndSave();
    // Frames waiting for the writer (under the lock).
    size_t QueuedFrames();
    // Waits until the writer has ended (it ends by itself once disabled and the queue is written).
    void JoinWriter();
    // Whether this build can run the writer thread.
    static bool ThreadsAvailable();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUp();
    // Stops capturing: logs the reason, and stops the component (the picture still passes on).
    void StopRecording(const char* reason);
    void Notify();

    std::mutex queueLock;
    std::condition_variable queueChanged;
    // Buffers the writer is done with, reused by later captures so steady recording does not allocate.
    std::vector<std::vector<uint8_t>> spareFrames;
    Camera* camera = nullptr;
    Log* log = nullptr;
    int hookId = 0;
    bool started = false;
    // Set up and not yet disabled: the frame rate is the recorder's.
    bool recording = false;
    bool unavailableLogged = false;
};

}  // namespace wb
