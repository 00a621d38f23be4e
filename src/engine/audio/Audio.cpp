/*
 * Holds the volume, pause state and clock that sounds share, and opens the device on first demand.
 * Settings live here and not just in the device, so they carry over when it is replaced.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

void Audio::SetVolume(float volume)
{
    m_volume = Clamp01(volume);
    ApplyToDevice(Engine::Get().IsPaused());
}

void Audio::SetPaused(bool paused)
{
    // A second pause must not move `m_pausedAt`, or the time already spent paused would be lost.
    if (paused == m_isPaused)
        return;
    if (paused)
        m_pausedAt = Time::RealTime();
    else
        m_timeSpentPaused += Time::RealTime() - m_pausedAt;
    m_isPaused = paused;
    ApplyToDevice(Engine::Get().IsPaused());
}

void Audio::Reset()
{
    Reopen(false);
}

void Audio::Tick()
{
    if (m_device && !m_device->IsConnected())
        Reopen(true);
}

// Paused at 10 and resumed at 14, it reads 10 throughout and then continues from 14 - 4 = 10.
double Audio::Clock() const
{
    return (m_isPaused ? m_pausedAt : Time::RealTime()) - m_timeSpentPaused;
}

const std::shared_ptr<AudioDevice>& Audio::GetDevice()
{
    if (!m_hasTriedDevice && !Engine::Get().Options().isHeadless) {
        // Set even if opening fails, so the search and its warning come once until Reopen.
        m_hasTriedDevice = true;
        m_device = AudioDevice::Open();
        if (!m_device)
            Log::Warning("No sound card was found, so the game is silent.");
        ApplyToDevice(Engine::Get().IsPaused());
    }
    return m_device;
}

// Only lets go of the device; the next GetDevice opens a new one.
void Audio::Reopen(bool deviceWasLost)
{
    m_device.reset();
    m_hasTriedDevice = false;
    ++m_deviceVersion;
    OnConfigurationChanged.Send(deviceWasLost);
}

void Audio::ApplyToDevice(bool isApplicationPaused)
{
    if (!m_device)
        return;
    m_device->SetVolume(m_volume);
    m_device->SetPaused(m_isPaused || isApplicationPaused);
}
