#pragma once

/// Tells the social network that the game was started.
class SocialManager {
public:
    static void Init();
};
