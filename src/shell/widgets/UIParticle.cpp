/*
 * Gives its node the drawing order named in its template or by a caller.
 */
#include "shell/widgets/UIParticle.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIParticle);

void UIParticle::SetOrderInLayer(int order)
{
    GetNode()->SetOrder(order);
}

void UIParticle::Configure(const Attributes& attributes)
{
    // A template without the attribute, or with -1, leaves the node's order alone.
    constexpr int AsStored = -1;
    if (const int order = attributes.Get("sortOrder", AsStored); order != AsStored)
        SetOrderInLayer(order);
}
