#include "ui/common/StarSlotList.h"

REGISTER_COMPONENT(StarSlotList);

void StarSlotList::SetData(int count)
{
    for (int index = 0; index < m_stars.Count(); ++index)
        m_stars[index]->SetActive(index < count);
}
