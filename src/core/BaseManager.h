#pragma once

#include "core/Singleton.h"

/// Moves a manager's node under the node "Managers", which is created when there is none.
void PlaceUnderManagers(Node& manager);

/// A singleton that lives under the node "Managers" until it is released.
template <class T>
class BaseManager : public Singleton<T> {
public:
    static T* Instance() { return Singleton<T>::FindOrCreate(PlaceUnderManagers); }

    /// Destroys the node. The next lookup makes a fresh manager.
    void Release() override
    {
        Singleton<T>::Release();
        Singleton<T>::ForgetInstance();
        this->DestroyNode();
    }
};
