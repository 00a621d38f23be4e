#include "engine/base/Ref.h"

Tracked::Tracked()
{
    m_lifetime.m_alive = std::make_shared<bool>(true);
}

Tracked::~Tracked()
{
    Expire();
}

void Tracked::Expire()
{
    *m_lifetime.m_alive = false;
}
