/*
 * Reports an error on standard error, then through a callback that by default opens an SDL message
 * box.
 */
#include "engine/render/ErrorBox.h"

#include <SDL.h>

#include <iostream>
#include <string>

bool ErrorBox::Show(std::string_view title, std::string_view message)
{
    // SDL needs zero-terminated text, which a view does not promise, hence the copies.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(),
                                    nullptr) == 0;
}

void ErrorBox::Report(std::string_view program, std::string_view message,
                      const std::function<bool(std::string_view, std::string_view)>& show)
{
    std::cerr << program << ": " << message << std::endl;
    show("Cloverfold", message);
}
