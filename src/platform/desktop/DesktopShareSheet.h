#pragma once

#include "platform/ShareSheet.h"
#include "platform/desktop/ReportingStandIns.h"

/// Shows what is to be shared, and offers to copy it to the clipboard.
class DesktopShareSheet final : public ShareSheet, public ReportingStandIn {
public:
    explicit DesktopShareSheet(const EventLog& log) : ReportingStandIn(log, "share") {}

    void Share(const ShareRequest& request) override;
};
