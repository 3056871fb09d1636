/*
 * Captures from the system's default microphone through OpenAL, as 16-bit mono. `device_` is
 * non-null just while the device is open: `Start` opens it, `Read` drains it and `Stop` closes it.
 */
#include "platform/audio/microphone_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/quiet_drivers.h"

namespace nuvi {
namespace {

class SystemMicrophone : public MicrophoneDevice {
public:
    ~SystemMicrophone() override { Stop(); }

    std::string Name() const override { return name_; }

    bool Start(int frequency) override {
        // `Open` overwrites `device_`, so a device still open has to be closed first or its handle
        // would be lost.
        Stop();
        if (!Open(frequency)) return false;
        alcCaptureStart(device_);
        return true;
    }

    void Read(Pcm& samples) override {
        if (!device_) return;
        ALCint count = 0;
        alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &count);
        if (count <= 0) return;
        const size_t before = samples.size();
        samples.resize(before + static_cast<size_t>(count));
        // Asks for exactly the count reported as ready, which is why this does not wait.
        alcCaptureSamples(device_, &samples[before], count);
    }

    void Stop() override {
        if (device_) alcCaptureCloseDevice(device_);
        device_ = nullptr;
    }

    /// Opens the device without listening to it.
    bool Open(int frequency) {
        const QuietSoundDrivers quiet;
        // The buffer size is in samples, so it holds one second; `Read` has to come more often
        // than that to keep everything.
        const int oneSecond = frequency;
        device_ = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(frequency), AL_FORMAT_MONO16, oneSecond);
        if (!device_) return false;
        // Copied, so the name remains available after the device is closed.
        if (const char* name = alcGetString(device_, ALC_CAPTURE_DEVICE_SPECIFIER)) name_ = name;
        return true;
    }

private:
    ALCdevice* device_ = nullptr;
    std::string name_ = "Microphone";
};

}  // namespace

std::unique_ptr<MicrophoneDevice> OpenSystemMicrophone() {
    auto microphone = std::make_unique<SystemMicrophone>();
    // A trial opening shows whether there is a microphone and fetches its name.
    if (!microphone->Open(MicrophoneDevice::kMaxFrequency)) return nullptr;
    microphone->Stop();
    return microphone;
}

}  // namespace nuvi
