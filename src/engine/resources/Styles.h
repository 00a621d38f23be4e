#pragma once

#include "engine/scene/Attributes.h"

#include <string_view>
#include <vector>

/// Sets an attribute, in place of one of the same name.
void Override(std::vector<Attribute>& attributes, Attribute attribute);
/// Removes an attribute and returns its value; empty when absent.
std::string Take(std::vector<Attribute>& attributes, std::string_view name);

/// Replaces the attribute `style` by what the styles that it names, from Styles/*.xml, say for this tag.
std::vector<Attribute> ApplyStyles(std::string_view tag, std::vector<Attribute> attributes, const SourceLine& source);
