/*
 * Sends ad views, ad clicks and purchases to the attribution service as named events with text
 * parameters. What the service reports back is only written to the debug log.
 */
#include "shell/services/AttributionManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/AttributionService.h"
#include "platform/Platform.h"
#include "platform/Product.h"

namespace {

void SendAdEvent(const std::string& name, ATTRIBUTION_AD_TYPE type)
{
    Platform::GetAttribution().SendEvent(name, {{"af_adrev_ad_type", EnumName(type)}});
}

void LogReport(bool isSuccess, const std::string& text)
{
    Log::Debug("Attribution {}: {}", isSuccess ? "data" : "failure", text);
}

} // namespace

AttributionManager::AttributionManager()
{
    // A free function, so the listener doesn't depend on this object's lifetime.
    Platform::GetAttribution().SetReportListener(&LogReport);
}

void AttributionManager::ShowAD(ATTRIBUTION_AD_TYPE type)
{
    SendAdEvent("af_ad_view", type);
}

void AttributionManager::ClickAD(ATTRIBUTION_AD_TYPE type)
{
    SendAdEvent("af_ad_click", type);
}

void AttributionManager::Purchase(const Product& product)
{
    // Each call stands for a single unit of the product, so the quantity is fixed and the revenue
    // equals the price.
    Platform::GetAttribution().SendEvent("af_purchase", {{"af_content_id", product.id},
                                                         {"af_currency", product.isoCurrencyCode},
                                                         {"af_revenue", Format("{0}", product.localizedPrice)},
                                                         {"af_quantity", "1"}});
}
