#pragma once

#include "core/Singleton.h"

// The entries of the scenes before the farm. Each opens its scene's one screen on its first frame.

class SceneIntro : public Singleton<SceneIntro> {
    void OnStart() override;
};

class SceneTerms : public Singleton<SceneTerms> {
    void OnStart() override;
    /// The texts are otherwise loaded by the title, which comes later.
    Routine OpenTranslated();
};

class SceneTitle : public Singleton<SceneTitle> {
    void OnStart() override;
};

class SceneIntroCartoon : public Singleton<SceneIntroCartoon> {
    void OnStart() override;
};
