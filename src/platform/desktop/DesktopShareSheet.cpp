#include "platform/desktop/DesktopShareSheet.h"

#include "engine/render/Display.h"
#include "platform/desktop/StandInCards.h"

#include <nlohmann/json.hpp>

void DesktopShareSheet::Share(const ShareRequest& request)
{
    const std::string attachment = request.attachment.value_or("").string();
    Report(request.chooserTitle,
           {{"type", request.mimeType}, {"title", request.title}, {"text", request.text}, {"attachment", attachment}});
    // The text is copied into both callbacks, so neither depends on the request still being there
    // when it runs.
    Answer([text = request.text](bool isSuccess) {
        auto* sheet = isSuccess ? StandInCard::Open<StandInSheet>("StandIn/Share") : nullptr;
        if (!sheet)
            return;
        sheet->Ask(text, [text](bool isAccepted) {
            if (isAccepted)
                Display::SetClipboardText(text);
        });
    });
}
