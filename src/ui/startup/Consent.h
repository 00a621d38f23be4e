#pragma once

/// The consents that some countries ask for before the game starts.
namespace Consent {

enum class Region { Korea, Europe };

/// Whether the device is in Korea and that consent has not been given.
bool CheckKrTerm();
/// The same for the European countries.
bool CheckEUTerm();
/// Remembers that the region's panel was passed, and moves on to the title.
void Pass(Region region);

} // namespace Consent
