/*
 * Holds one sound's settings and play position and reports changes to its device. Play and Stop
 * update the state before telling the device, so its callbacks read the new values. The device
 * drives Advance, which ends a finished clip through Stop.
 */
#include "engine/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioDevice.h"

namespace engine {

AudioChannel::AudioChannel() { AudioDevice::Current().Attach(this); }

AudioChannel::~AudioChannel() {
    if (device_) device_->Detach(this);
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->OnSettingsChanged(*this);
}

void AudioChannel::SetPitch(float pitch) {
    pitch_ = pitch;
    if (device_) device_->OnSettingsChanged(*this);
}

void AudioChannel::SetLoop(bool loop) {
    loop_ = loop;
    if (device_) device_->OnSettingsChanged(*this);
}

void AudioChannel::Play() {
    time_ = 0.0f;
    playing_ = clip_ != nullptr;
    if (playing_ && device_) device_->OnPlay(*this);
}

void AudioChannel::Stop() {
    // The device hears only of a real stop; stopping an idle channel just resets the time.
    bool was = playing_;
    playing_ = false;
    time_ = 0.0f;
    if (was && device_) device_->OnStop(*this);
}

void AudioChannel::Advance(float seconds) {
    if (!playing_ || !clip_) return;
    time_ += seconds;
    if (time_ < clip_->length) return;
    if (loop_ && clip_->length > 0.0f) {
        // The overshoot is kept: 2.3 s into a 2 s loop continues at 0.3. A looping clip of zero
        // length stops instead, as it has no remainder.
        time_ = std::fmod(time_, clip_->length);
        return;
    }
    Stop();
}

}  // namespace engine
