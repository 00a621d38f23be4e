#pragma once

/// Which tools a run has. Nothing in the game asks for them: a developer build's command line and playtest do.
struct DeveloperTools {
    /// The table download scene. The run must then have no first scene of its own.
    bool tables = false;
    /// A button over the farm that opens the cheat panel.
    bool cheats = false;
    bool frameCounter = false;
    /// In place of the farm's own camera.
    bool freeCamera = false;

    /// Adds the chosen ones to the running application, for the rest of its run.
    void Open() const;
};
