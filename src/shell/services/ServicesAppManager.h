#pragma once

/// Starts the push provider's analytics and messaging, once the provider has found what it depends on.
class ServicesAppManager {
public:
    static void Init();
};
