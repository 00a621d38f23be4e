/*
 * Adds a size option whose two numbers are written to the caller's integers.
 */
#pragma once

#include <CLI/CLI.hpp>

#include <utility>

/// `--size WxH`, which the game and playtest both take.
inline void AddSizeOption(CLI::App& app, int& width, int& height)
{
    constexpr int Smallest = 90;
    constexpr int Largest = 8192;
    // Holds references, so both integers must still exist when the app parses.
    const auto setSize = [&width, &height](const std::pair<int, int>& size) { std::tie(width, height) = size; };
    app.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size")
        ->delimiter('x')
        ->check(CLI::Range(Smallest, Largest))
        ->option_text("WxH");
}
