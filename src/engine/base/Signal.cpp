/*
 * Matches callbacks by receiver address and stored function, ignoring lifetime.
 */
#include "engine/base/Signal.h"

bool CallbackIdentity::SameAs(const CallbackIdentity& other) const
{
    return m_receiver == other.m_receiver && m_function == other.m_function;
}
