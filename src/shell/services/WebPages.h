#pragma once

#include <string>

/// The game's pages outside the game. Their addresses are in the service settings.
namespace WebPages {

void OpenPrivacyPolicy();
void OpenTermsOfService();
void OpenSocialPage();
/// The game's page in this platform's store, where it can be rated.
void OpenStorePage();
/// What the player passes on to friends.
std::string GetInstallLink();

} // namespace WebPages
