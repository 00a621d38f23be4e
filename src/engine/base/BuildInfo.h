#pragma once

/// Facts that the build system writes into the program.
struct BuildInfo {
    static const char* const Version;
    static const char* const SourceFolder;
    static const char* const GeneratedAssetFolder;
};
