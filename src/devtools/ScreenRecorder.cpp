/*
 * Passes rendered frames from the frame loop to a writer thread that saves them as files. SetUp
 * joins the old writer, resets the shared state, starts a new writer and only then adds the camera
 * hook. OnAfterRender queues copies under queueLock, and EncodeAndSave takes them out and hands
 * the used buffers back as spares. Recording ends in two ways: terminateThreadWhenDone lets the
 * writer empty the queue first, while clearing threadIsProcessing makes it quit after the frame in
 * hand.
 */
#include "devtools/ScreenRecorder.h"

#include <fstream>
#include <string>
#include <system_error>

#include "devtools/BitmapEncoder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderedFrame.h"

namespace wb {

namespace {

// The readback's pixels: red, green, blue, alpha.
constexpr int kChannels = 4;

// Truncates, because numbering restarts at 0 with each set-up and a file of the same name may
// already be there.
std::unique_ptr<std::ostream> OpenBinaryFile(const std::filesystem::path& path) {
    return std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
}

}  // namespace

ScreenRecorder::ScreenRecorder() : openFile(&OpenBinaryFile) {}

ScreenRecorder::~ScreenRecorder() {
    // A recorder torn down without OnDestroy (its scene never woke) must still not leave a thread running.
    if (encoderThread.joinable()) {
        // A writer waiting on an empty queue ends only once it is both flagged and woken; joining
        // without these two steps would block forever.
        terminateThreadWhenDone = true;
        Notify();
        encoderThread.join();
    }
}

bool ScreenRecorder::ThreadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

void ScreenRecorder::OnEnable() {
    // The first set-up waits for Start, when the screen has its size; later enables record afresh.
    if (started) SetUp();
}

void ScreenRecorder::Start() {
    started = true;
    SetUp();
}

// The checks that can refuse a recording come before the frame rate, counters or thread are
// touched, so a refusal leaves nothing to undo.
void ScreenRecorder::SetUp() {
    log = &engine().log();
    if (!ThreadsAvailable()) {
        if (!unavailableLogged) log->Info("ScreenRecorder is unavailable here: this build has no threads");
        unavailableLogged = true;
        SetEnabled(false);
        return;
    }
    if (frameRate < 1) {
        log->Error("ScreenRecorder needs a frameRate of at least 1, not " + std::to_string(frameRate));
        SetEnabled(false);
        return;
    }
    camera = gameObject().GetComponent<Camera>();
    if (camera == nullptr) {
        log->Error("ScreenRecorder needs a camera on its object");
        SetEnabled(false);
        return;
    }

    // 1.-2. The capture rate paces the game; the output folder.
    log->Info("Capturing to: " + persistentDataPath.string() + "/");
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(persistentDataPath, error);
    if (error) {
        log->Error("ScreenRecorder cannot create " + persistentDataPath.string() + ": " + error.message());
        SetEnabled(false);
        return;
    }
    time().targetFrameRate = frameRate;

    // 3.-5. An earlier writer finishes what it holds first; then a fresh recording.
    JoinWriter();
    // The writer reads the size and the file number while it works, so these change only after the
    // join above.
    screenWidth = camera->pixelWidth();
    screenHeight = camera->pixelHeight();
    {
        const std::lock_guard<std::mutex> lock(queueLock);
        frameQueue.clear();
    }
    frameNumber = 0;
    savingFrameNumber = 0;
    captureFrameTime = 1.0f / static_cast<float>(frameRate);
    lastFrameTime = time().time;

    // 6. A new writer, with the flags a finished one may have left cleared.
    terminateThreadWhenDone = false;
    writeFailed = false;
    // Set before the thread starts, since its loop runs only while this is true, and after the
    // join, since a finishing writer clears it.
    threadIsProcessing = true;
    encoderThread = std::thread(&ScreenRecorder::EncodeAndSave, this);
    recording = true;
    // Added last, so the first captured frame finds the size, the empty queue and the writer
    // ready.
    hookId = camera->AddAfterRenderHook([this](const RenderedFrame& frame) { OnAfterRender(frame); });
}

void ScreenRecorder::OnDisable() {
    if (hookId != 0 && camera != nullptr) camera->RemoveAfterRenderHook(hookId);
    hookId = 0;
    if (!recording) return;
    recording = false;
    time().targetFrameRate = kGameFrameRate;
    // The writer is told to finish but not joined here, so disabling does not hold up the frame
    // loop while files are written; OnDestroy or the next set-up waits for it.
    terminateThreadWhenDone = true;
    Notify();
}

void ScreenRecorder::OnDestroy() { JoinWriter(); }

void ScreenRecorder::JoinWriter() {
    if (encoderThread.joinable()) encoderThread.join();
}

void ScreenRecorder::Notify() {
    // Taking the lock orders the flag or queue change before a writer that is about to wait.
    { const std::lock_guard<std::mutex> lock(queueLock); }
    queueChanged.notify_all();
}

size_t ScreenRecorder::QueuedFrames() {
    const std::lock_guard<std::mutex> lock(queueLock);
    return frameQueue.size();
}

void ScreenRecorder::StopRecording(const char* reason) {
    log->Error(reason);
    // Unlike a plain disable, this abandons the frames still queued.
    threadIsProcessing = false;
    Notify();
    SetEnabled(false);
}

void ScreenRecorder::OnAfterRender(const RenderedFrame& frame) {
    // The writer only raises the flag; switching the component off is left to the frame loop.
    if (writeFailed) {
        StopRecording("ScreenRecorder stopped: a frame could not be written");
        return;
    }
    // Also covers a maxFrames of 0, which ends the recording with no frame captured.
    if (frameNumber >= maxFrames) {
        terminateThreadWhenDone = true;
        SetEnabled(false);
        return;
    }
    // The writer encodes every queued frame with the one stored size, so a frame of another size
    // cannot join the queue.
    if (frame.width != screenWidth || frame.height != screenHeight) {
        StopRecording("ScreenRecorder render target size has changed!");
        return;
    }
    const size_t expected = BitmapEncoder::ExpectedLength(screenWidth, screenHeight, kChannels);
    if (frame.rgba.size() != expected) {
        const std::string problem = "ScreenRecorder refused a readback of " +
                                    std::to_string(frame.rgba.size()) +
                                    " bytes: " + std::to_string(expected) + " expected";
        StopRecording(problem.c_str());
        return;
    }

    // 3.-4. The capture periods whose start passed since the last frame: a slow frame yields several
    // copies of its picture, so the captured sequence keeps its rate.
    const double now = time().time;
    // Counts whole periods crossed. At 30 frames a second, going from 0.05 s to 0.11 s moves from
    // period 1 to period 3, so the picture is queued twice.
    const auto boundaries = static_cast<long long>(now / captureFrameTime) -
                            static_cast<long long>(lastFrameTime / captureFrameTime);
    bool dropped = false;
    for (long long i = 0; i < boundaries && frameNumber < maxFrames; ++i) {
        bool queued = false;
        {
            // Locked anew for each copy, which lets the writer take frames in between.
            const std::lock_guard<std::mutex> lock(queueLock);
            if (frameQueue.size() < kMaxQueuedFrames) {
                std::vector<uint8_t> bytes;
                if (!spareFrames.empty()) {
                    bytes = std::move(spareFrames.back());
                    spareFrames.pop_back();
                }
                // Refilling a spare reuses its memory, as every frame of one recording has the
                // same length.
                bytes.assign(frame.rgba.begin(), frame.rgba.end());
                frameQueue.push_back(std::move(bytes));
                queued = true;
            }
        }
        if (!queued) {
            dropped = true;
            // A dropped copy does not advance frameNumber, so it does not count toward maxFrames
            // and leaves no gap in the file numbers.
            continue;
        }
        ++frameNumber;
        if (frameNumber % frameRate == 0) log->Info("Frame " + std::to_string(frameNumber));
    }
    // The frames were pushed under the lock, so waking the writer needs no further locking here.
    if (boundaries > 0) queueChanged.notify_all();
    if (dropped) log->Error("ScreenRecorder dropped a frame: the writer is behind");
    // Moves on even after a drop, so missed periods are not made up later.
    lastFrameTime = now;

    // The last frame is captured: the writer finishes the queue and ends.
    if (frameNumber >= maxFrames) {
        terminateThreadWhenDone = true;
        SetEnabled(false);
    }
}

// Holds the lock except while waiting and while encoding, so a slow disk does not block the frame
// loop's captures.
void ScreenRecorder::EncodeAndSave() {
    log->Info("SCREENRECORDER IO THREAD STARTED");
    std::unique_lock<std::mutex> lock(queueLock);
    while (threadIsProcessing) {
        if (frameQueue.empty()) {
            // Tested only once the queue is empty, which is how frames captured before the stop
            // still get written.
            if (terminateThreadWhenDone) break;
            // Releases the lock while asleep; the loop then checks everything again, so a wake-up
            // without cause does no harm.
            queueChanged.wait(lock);
            continue;
        }
        // Moving the buffer out copies no pixels, which keeps the locked stretch short.
        std::vector<uint8_t> frame = std::move(frameQueue.front());
        frameQueue.pop_front();
        const size_t remaining = frameQueue.size();
        lock.unlock();

        const std::filesystem::path file =
            persistentDataPath / ("frame" + std::to_string(savingFrameNumber.load()) + ".bmp");
        bool written = false;
        // The stream lives only as long as this if statement, so the file is closed before a
        // failed one is removed below.
        if (std::unique_ptr<std::ostream> out = openFile(file); out && *out)
            written = BitmapEncoder::WriteBitmap(*out, screenWidth, screenHeight, frame, kChannels);
        if (!written) {
            // No half-written picture stays behind, and nothing more is taken: the recording is over.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            log->Error("ScreenRecorder cannot write " + file.string() + "; recording stops");
            writeFailed = true;
            // The lock must be held again before leaving the loop, because the unlock after it
            // expects to own it.
            lock.lock();
            frameQueue.clear();
            break;
        }
        ++savingFrameNumber;
        log->Info("Saved " + std::to_string(savingFrameNumber.load()) + " frames. " +
                  std::to_string(remaining) + " frames remaining.");
        lock.lock();
        // The cap keeps the spares from outnumbering what a full queue could use.
        if (spareFrames.size() < kMaxQueuedFrames) spareFrames.push_back(std::move(frame));
    }
    lock.unlock();
    threadIsProcessing = false;
    terminateThreadWhenDone = false;
    log->Info("SCREENRECORDER IO THREAD FINISHED");
}

}  // namespace wb
