#include "backends/openal/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wb {

namespace {

// One clip's buffer, with what identified the clip when it was uploaded. Buffer 0 marks a clip the device
// refused: it is not offered again on every play.
struct Upload {
    ALuint buffer = 0;
    const int16_t* samples = nullptr;
    size_t sampleCount = 0;
    int sampleRate = 0;
    int channels = 0;

    bool IsOf(const AudioClip& clip) const {
        return samples == clip.samples.data() && sampleCount == clip.samples.size() &&
               sampleRate == clip.sampleRate && channels == clip.channels;
    }
};

struct Voice {
    ALuint source = 0;
    // Order of the play that last started here, to find the oldest when every source is busy.
    uint64_t startedAt = 0;
};

ALint SourceState(const ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

bool DeviceCanTake(const AudioClip& clip) {
    return (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0 && !clip.samples.empty() &&
           clip.samples.size() % static_cast<size_t>(clip.channels) == 0 &&
           clip.samples.size() <= static_cast<size_t>(INT_MAX) / sizeof(int16_t);
}

}  // namespace

struct OpenAlAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, Upload> uploads;
    // The sources the global pause stopped, to resume exactly those.
    std::vector<ALuint> pausedSources;
    uint64_t plays = 0;
    bool paused = false;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        for (const Voice& voice : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [clip, upload] : uploads)
            if (upload.buffer) alDeleteBuffers(1, &upload.buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // The buffer holding the clip's samples, uploaded now if needed; 0 when the device refuses the clip.
    ALuint BufferFor(const AudioClip& clip) {
        const auto found = uploads.find(&clip);
        if (found != uploads.end()) {
            if (found->second.IsOf(clip)) return found->second.buffer;
            Release(found->second.buffer);
        }
        Upload upload{0, clip.samples.data(), clip.samples.size(), clip.sampleRate, clip.channels};
        if (DeviceCanTake(clip)) upload.buffer = Upload16(clip);
        uploads[&clip] = upload;
        return upload.buffer;
    }

    static ALuint Upload16(const AudioClip& clip) {
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        return buffer;
    }

    // A buffer can only be deleted once no source holds it.
    void Release(const ALuint buffer) {
        if (!buffer) return;
        for (const Voice& voice : voices) {
            ALint attached = 0;
            alGetSourcei(voice.source, AL_BUFFER, &attached);
            if (static_cast<ALuint>(attached) != buffer) continue;
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            pausedSources.erase(std::remove(pausedSources.begin(), pausedSources.end(), voice.source),
                                pausedSources.end());
        }
        alDeleteBuffers(1, &buffer);
    }

    // A source that is not sounding, else the one whose play started longest ago.
    Voice& FreeVoice() {
        Voice* oldest = &voices.front();
        for (Voice& voice : voices) {
            const ALint state = SourceState(voice.source);
            if (state == AL_INITIAL || state == AL_STOPPED) return voice;
            if (voice.startedAt < oldest->startedAt) oldest = &voice;
        }
        return *oldest;
    }

    int CountInState(const ALint wanted) const {
        return static_cast<int>(std::count_if(voices.begin(), voices.end(), [wanted](const Voice& voice) {
            return SourceState(voice.source) == wanted;
        }));
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    for (int i = 0; i < kSourceCount; ++i) {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        // A device with fewer sources than asked still plays on the ones it has.
        if (alGetError() != AL_NO_ERROR) break;
        // The game's sounds are not placed in space: every source sits on the listener.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        device->voices.push_back(Voice{source, 0});
    }
    if (device->voices.empty()) return nullptr;
    return std::make_unique<OpenAlAudioBackend>(std::move(device));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> openedDevice)
    : device(std::move(openedDevice)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() = default;

void OpenAlAudioBackend::Play(const AudioClip& clip, const float volume) {
    if (device->paused) return;
    const ALuint buffer = device->BufferFor(clip);
    if (!buffer) return;
    Voice& voice = device->FreeVoice();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.source, AL_GAIN, std::max(volume, 0.0f));
    alSourcePlay(voice.source);
    voice.startedAt = ++device->plays;
    // Nothing here is worth stopping the game for; clear the flag so the next upload's check is its own.
    alGetError();
}

void OpenAlAudioBackend::SetPaused(const bool paused) {
    if (paused == device->paused) return;
    device->paused = paused;
    if (paused) {
        for (const Voice& voice : device->voices) {
            if (SourceState(voice.source) != AL_PLAYING) continue;
            alSourcePause(voice.source);
            device->pausedSources.push_back(voice.source);
        }
    } else {
        for (const ALuint source : device->pausedSources)
            if (SourceState(source) == AL_PAUSED) alSourcePlay(source);
        device->pausedSources.clear();
    }
}

int OpenAlAudioBackend::sourceCount() const { return static_cast<int>(device->voices.size()); }

int OpenAlAudioBackend::playingCount() const { return device->CountInState(AL_PLAYING); }

int OpenAlAudioBackend::pausedCount() const { return device->CountInState(AL_PAUSED); }

bool OpenAlAudioBackend::IsPlaying(const AudioClip& clip) const {
    const auto found = device->uploads.find(&clip);
    if (found == device->uploads.end() || !found->second.buffer) return false;
    const ALuint buffer = found->second.buffer;
    // Judged by what the buffer holds, not by the cache's record of it.
    ALint bytes = 0;
    ALint frequency = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    if (static_cast<size_t>(bytes) != clip.samples.size() * sizeof(int16_t) || frequency != clip.sampleRate)
        return false;
    return std::any_of(device->voices.begin(), device->voices.end(), [buffer](const Voice& voice) {
        ALint attached = 0;
        alGetSourcei(voice.source, AL_BUFFER, &attached);
        return static_cast<ALuint>(attached) == buffer && SourceState(voice.source) == AL_PLAYING;
    });
}

}  // namespace wb
