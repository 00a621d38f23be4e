/*
 * Draws a gem pack's picture and count, then lights its stars in a coroutine. SetData picks the
 * picture from the pack's index and hands SetTwinkle the matching star layout. The handle in
 * m_twinkling lets a new SetData replace a run still in progress.
 */
#include "ui/shop/UIShopCommonGem.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <array>
#include <vector>

REGISTER_COMPONENT(UIShopCommonGem);

namespace {

constexpr float Full = 1;
constexpr float Small = 0.85f;

struct Star {
    Vec2 position;
    float scale;
};

// Positions are local to the stars' parent. A layout may hold more stars than there are nodes;
// SetTwinkle stops at the smaller number.
const std::array<std::vector<Star>, 6> StarsByTier{{
    {{{-60.5f, 40.8f}, Full}, {{5.1f, 65}, Small}, {{43.1f, 27}, Full}},
    {{{-45, 50}, Full}, {{15, 70}, Small}, {{60, 40}, Full}},
    {{{-60, 25}, Full}, {{-25.5f, 79.1f}, Small}, {{43.6f, 65.7f}, Full}, {{56.7f, 20.7f}, Small}},
    {{{-60, 17.1f}, Small}, {{-31.5f, 63.5f}, Full}, {{27.9f, 75.7f}, Small}, {{67.7f, 20}, Full}},
    {{{-63, 19.6f}, Full}, {{-22.1f, 87.2f}, Small}, {{56.7f, 72.3f}, Full}, {{68, 25}, Small}},
    {{{-70, 50}, Full}, {{-47.5f, 20.7f}, Small}, {{-15, 87.2f}, Small}, {{50, 69.8f}, Full}, {{75, 40}, Small}},
}};

} // namespace

void UIShopCommonGem::SetData(int gemIndex, int gemCount, bool isShowGemCount)
{
    m_objGemCount->SetActive(isShowGemCount);
    m_textGemCount->SetText(std::to_string(gemCount));

    // Index 2 loads gem_03 with layout 2. An index outside 0 to 5 takes the nearest picture but
    // layout 0, so 8 loads gem_06 with the first layout.
    const int picture = std::clamp(gemIndex, 0, static_cast<int>(StarsByTier.size()) - 1);
    m_imgGemIcon->SetSprite(Sprite::Load(Format("Image/Shop/gem/gem_{0:D2}", picture + 1)));
    ReplaceRoutine(m_twinkling, SetTwinkle(picture == gemIndex ? gemIndex : 0));
}

/// The stars light up one by one within a second, so that they never twinkle in step.
Routine UIShopCommonGem::SetTwinkle(int tier)
{
    for (const auto& twinkle : m_arrayTwinkles)
        twinkle->SetActive(false);

    const std::vector<Star>& stars = StarsByTier.at(tier);
    const int count = std::min(static_cast<int>(stars.size()), m_arrayTwinkles.Count());
    for (int index = 0; index < count; ++index) {
        Node* twinkle = m_arrayTwinkles[index];
        twinkle->SetLocalPosition(stars[index].position);
        twinkle->SetScale(stars[index].scale);
        twinkle->SetActive(true);
        // Four stars light at 0, 0.25, 0.5 and 0.75 seconds. With a count of 0 the loop is not
        // entered, so nothing is divided by zero.
        co_await Seconds(1.0 / count);
    }
}
