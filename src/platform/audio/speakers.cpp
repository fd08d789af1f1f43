/*
 * Plays WAV files through OpenAL, either on the real device or on a loopback that renders into
 * memory. Starting a voice loads its file into a buffer, or reuses the one in samples_, and gives
 * it a source whose handle is the channel. playing_ records which buffer each channel uses, and so
 * decides which buffers may be freed.
 */
#include "platform/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "platform/audio.h"
#include "platform/audio/wav_header.h"
#include "platform/storage.h"

namespace vant {
namespace {

/// Probing a machine that has no sound card makes the system's libraries print a screenful of complaints.
ALCdevice* openQuietly() {
    // The error stream is swapped at the descriptor, since the libraries write to it directly.
    // This copy is what brings it back afterwards.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

std::unique_ptr<Speakers> Speakers::openDevice() { return open(openQuietly(), {}); }

std::unique_ptr<Speakers> Speakers::openLoopback() {
    return open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, kMixSampleRate});
}

std::unique_ptr<Speakers> Speakers::open(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a pile of loud sounds from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Gain already includes distance, so OpenAL must not weaken the voice a second time.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speakers>(new Speakers(device, context));
}

Speakers::~Speakers() {
    while (!playing_.empty()) stop(playing_.begin()->first);
    // With all channels stopped, every buffer is idle and goes here. This needs the context, which
    // therefore is destroyed later, and the device last.
    releaseIdleSamples();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned Speakers::samplesOf(const std::filesystem::path& file) {
    // The entry is made before the file is read. A file that fails keeps 0 and isn't read or
    // logged again until releaseIdleSamples drops the entry.
    const auto [entry, isNew] = samples_.try_emplace(file, 0);
    if (!isNew) return entry->second;

    const std::string bytes = readFile(file).value_or("");
    WavHeader header;
    // A file of just the header holds no samples, so it is refused as well.
    if (bytes.size() <= sizeof header) {
        logError("The sound file {} cannot be read", file.string());
        return 0;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, header.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, &bytes[sizeof header],
                 ALsizei(bytes.size() - sizeof header), ALsizei(header.sampleRate));
    return entry->second;
}

Speakers::Channel Speakers::start(const std::filesystem::path& file, const Levels& levels, float offsetSeconds) {
    const ALuint samples = samplesOf(file);
    Channel channel = kNoChannel;
    // When no source is left, alGenSources doesn't write to channel, which stays kNoChannel.
    if (samples) alGenSources(1, &channel);
    if (channel == kNoChannel) return channel;
    playing_[channel] = samples;
    alSourcei(channel, AL_BUFFER, ALint(samples));
    // Positions are relative to the listener, as Levels::direction expects.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    adjust(channel, levels);
    alSourcePlay(channel);
    return channel;
}

void Speakers::adjust(Channel channel, const Levels& levels) {
    alSourcef(channel, AL_GAIN, levels.gain);
    alSourcef(channel, AL_PITCH, levels.pitch);
    alSourcei(channel, AL_LOOPING, levels.loop);
    // The library's space is right-handed, with -Z ahead.
    alSource3f(channel, AL_POSITION, levels.direction.x, levels.direction.y, -levels.direction.z);
}

void Speakers::stop(Channel channel) {
    // A channel that isn't playing, kNoChannel included, is ignored, so stopping twice does no
    // harm.
    if (playing_.erase(channel)) alDeleteSources(1, &channel);
}

void Speakers::releaseIdleSamples() {
    // OpenAL refuses to delete a buffer that a source still holds, so those in playing_ are kept.
    std::erase_if(samples_, [&](const auto& entry) {
        const bool idle =
            std::ranges::none_of(playing_, [&](const auto& voice) { return voice.second == entry.second; });
        if (idle) alDeleteBuffers(1, &entry.second);
        return idle;
    });
}

std::vector<float> Speakers::render(int frames) {
    // Stereo: each frame takes two floats.
    std::vector<float> mix(size_t(frames) * 2);
    alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

}  // namespace vant
