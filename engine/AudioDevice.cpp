/*
 * Keeps the list of live channels, advances the playing ones and hands the list over when another
 * device is installed. Channels attach on construction and detach on destruction. The list and
 * each channel's device_ refer to each other without ownership, so both have to change together.
 */
#include "engine/AudioDevice.h"

#include <algorithm>

#include "engine/AudioChannel.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>();
    return device;
}

}  // namespace

AudioDevice::~AudioDevice() {
    // Channels may outlive the device; they test this pointer before calling it.
    for (AudioChannel* channel : channels_) channel->device_ = nullptr;
}

AudioDevice& AudioDevice::Current() { return *Slot(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<AudioDevice>();
    std::unique_ptr<AudioDevice>& slot = Slot();
    // The old list has to be emptied before the old device is destroyed below, or its destructor
    // would null the device_ pointers just set.
    std::vector<AudioChannel*> moving = std::move(slot->channels_);
    slot->channels_.clear();
    for (AudioChannel* channel : moving) {
        channel->device_ = device.get();
        device->channels_.push_back(channel);
        // Lets the new device take up sounds already under way.
        if (channel->isPlaying()) device->OnPlay(*channel);
    }
    slot = std::move(device);
}

void AudioDevice::Update(float deltaTime) {
    // A channel that stops may be reused at once by a callback; a copy keeps the walk safe.
    std::vector<AudioChannel*> playing;
    for (AudioChannel* channel : channels_) {
        if (channel->isPlaying()) playing.push_back(channel);
    }
    for (AudioChannel* channel : playing) channel->Advance(deltaTime * channel->pitch());
}

void AudioDevice::Attach(AudioChannel* channel) {
    channel->device_ = this;
    channels_.push_back(channel);
}

void AudioDevice::Detach(AudioChannel* channel) {
    channels_.erase(std::remove(channels_.begin(), channels_.end(), channel), channels_.end());
    channel->device_ = nullptr;
}

}  // namespace engine
