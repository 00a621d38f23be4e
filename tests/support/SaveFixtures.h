/*
 * Reads stored saves from the source tree, as text or decoded from Base64 into the bytes of a
 * stream.
 */
#pragma once

#include "core/UtilSaveLoad.h"
#include "engine/base/BuildInfo.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// A file of tests/data/save/fixtures.
inline std::string ReadSaveFixture(const std::string& name)
{
    // A file that cannot be opened reads as an empty string and raises no error here.
    std::ifstream file(std::filesystem::path(BuildInfo::SourceFolder) / "tests/data/save/fixtures" / name);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The stream of "save-global" or "save-local".
inline Bytes SaveFixtureStream(const std::string& name)
{
    return UtilSaveLoad::FromBase64(ReadSaveFixture(name + ".b64")).value();
}
