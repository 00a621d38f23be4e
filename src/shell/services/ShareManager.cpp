/*
 * Builds a request from the given texts and hands it to the system's share sheet, after writing
 * the picture to a file if there is one.
 */
#include "shell/services/ShareManager.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"

namespace {

ShareRequest MakeRequest(std::string mimeType, const std::string& title, const std::string& contents)
{
    // Designated initialisers must follow the order in which ShareRequest declares its fields.
    return {.chooserTitle = "Share Via",
            .mimeType = std::move(mimeType),
            .subject = title,
            .title = title,
            .text = contents};
}

} // namespace

void ShareManager::ShareText(const std::string& title, const std::string& contents)
{
    Platform::GetShareSheet().Share(MakeRequest("text/plain", title, contents));
}

void ShareManager::ShareTextWithImage(const std::string& title, const std::string& contents, std::string_view png)
{
    ShareRequest request = MakeRequest("image/*", title, contents);
    // The name is fixed, so a later share replaces the picture of the one before.
    const std::filesystem::path file = Platform::GetDataFolder() / "ShareImage.png";
    if (Files::Replace(file, png))
        request.attachment = file;
    Platform::GetShareSheet().Share(request);
}
