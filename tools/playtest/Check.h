#pragma once

#include "shell/translation/ManagerTranslate.h"

#include <filesystem>
#include <string>
#include <vector>

struct DriverOptions;
struct XmlElement;

/// Loads every table, template, picture, clip, sound and translation, follows the references between them, and
/// returns what is wrong.
std::vector<std::string> CheckAssets(DriverOptions options);

/// Each text that is the English one again, letter for letter, and so most likely never translated. What is truly the
/// same in a language (a name, "OK") is written on a `*` line in the sources, which says so.
std::vector<std::string> FindCopiedEnglish(const TranslateTable& table, const std::filesystem::path& sources);

/// Each colour or font size that a screen's template writes out itself, as "file:line: ...". A screen takes its looks
/// from the named styles in Styles/, so that no screen picks its own.
std::vector<std::string> FindOwnLooks(const XmlElement& screen);

/// Each word that a template writes out itself, as "file:line: ...". It would read so in every language: a text that
/// the player sees is a translation key.
std::vector<std::string> FindWordsWithoutKey(const XmlElement& root);
