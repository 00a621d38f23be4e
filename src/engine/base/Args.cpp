/*
 * Checks a typed read of a command's argument: the index must exist and the stored type must match
 * exactly, so an int read as a float gives null and is not converted.
 */
#include "engine/base/Args.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

const std::any* Args::Find(int index, const std::type_info& type) const
{
    if (index < 0 || index >= Count()) {
        Log::Error("A command reads argument {} as {}, but was sent only {}", index, TypeName(type), Count());
        return nullptr;
    }
    const std::any& boxed = m_values[index].boxed;
    if (boxed.type() != type) {
        Log::Error("A command reads argument {} as {}, but was sent {}", index, TypeName(type), TypeName(boxed.type()));
        return nullptr;
    }
    return &boxed;
}
