#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct ShareRequest {
    std::string chooserTitle;
    std::string mimeType;
    std::string subject;
    std::string title;
    std::string text;
    std::optional<std::filesystem::path> attachment;
};

/// The system's way of passing something on to another application. It tells nothing of the outcome.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const ShareRequest& request) = 0;
};
