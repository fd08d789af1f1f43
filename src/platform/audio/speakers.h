#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/math.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace vant {

/// The sound device. It only pans and mixes: how loud a voice is has been decided before it gets here.
class Speakers {
public:
    using Channel = unsigned;
    static constexpr Channel kNoChannel = 0;

    struct Levels {
        float gain = 1;
        float pitch = 1;
        Vec3 direction = kForward;  ///< From the listener, in the listener's own axes.
        bool loop = false;
    };

    /// Null when there is no device.
    static std::unique_ptr<Speakers> openDevice();
    static std::unique_ptr<Speakers> openLoopback();
    ~Speakers();

    /// kNoChannel when all are busy or the file cannot be read.
    Channel start(const std::filesystem::path& file, const Levels& levels, float offsetSeconds);
    void adjust(Channel channel, const Levels& levels);
    void stop(Channel channel);
    /// Frees the samples of everything that is not playing.
    void releaseIdleSamples();
    /// Only for the loopback.
    std::vector<float> render(int frames);

private:
    Speakers(ALCdevice_struct* device, ALCcontext_struct* context) : device_(device), context_(context) {}
    static std::unique_ptr<Speakers> open(ALCdevice_struct* device, std::vector<int> attributes);
    unsigned samplesOf(const std::filesystem::path& file);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::map<std::filesystem::path, unsigned> samples_;
    std::map<Channel, unsigned> playing_;
};

}  // namespace vant
