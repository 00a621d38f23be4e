#include "ui/common/StarSlotList.h"

#include "engine/text/Text.h"

REGISTER_COMPONENT(StarSlotList);

void StarSlotList::SetData(int count)
{
    // A row fills in the direction that the language reads.
    const int firstLit = Text::IsRightToLeft() ? m_stars.Count() - count : 0;
    for (int index = 0; index < m_stars.Count(); ++index)
        m_stars[index]->SetActive(index >= firstLit && index < firstLit + count);
}
