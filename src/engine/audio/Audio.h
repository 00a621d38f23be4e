#pragma once

#include "engine/Engine.h"
#include "engine/base/Signal.h"

#include <memory>

class AudioDevice;

/// What all sounds share. The sound card is opened at the first sound, and never by a headless engine.
class Audio : public Ticker {
public:
    static Audio& Get() { return Engine::Service<Audio>(); }

    /// Sent after the output was opened anew: with true when the device was lost, with false after Reset.
    Signal<bool> OnConfigurationChanged;

    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);
    /// Holds every sound where it is.
    bool IsPaused() const { return m_isPaused; }
    void SetPaused(bool paused);
    /// Opens the output anew. Sounds carry on from where they are.
    void Reset();

    void Tick() override;

private:
    friend class AudioSource;

    /// Real time, less the time spent paused.
    double Clock() const;
    /// Null when there is none.
    const std::shared_ptr<AudioDevice>& GetDevice();
    void Reopen(bool deviceWasLost);
    void ApplyToDevice(bool isApplicationPaused);

    std::shared_ptr<AudioDevice> m_device;
    int m_deviceVersion = 0;
    bool m_hasTriedDevice = false;
    float m_volume = 1;
    bool m_isPaused = false;
    double m_pausedAt = 0;
    double m_timeSpentPaused = 0;
};
