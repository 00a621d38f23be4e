#pragma once

#include "engine/scene/Wired.h"

/// An effect that the pool lends out, and that goes home by itself when it is over.
class PooledEffect : public Component {
public:
    Node* GetRoot() const { return m_root; }
    /// The pool's parents are inactive, so an effect at home is not showing.
    virtual bool IsFree() const { return !m_root->IsActiveInHierarchy(); }

    void Initialize(Node* poolParent) { m_poolParent = poolParent; }
    /// Stops the effect and moves it back under its pool parent. One that has none is destroyed.
    virtual void ResetPool();
    void Release() { DestroyNode(); }

private:
    Wired<Node> m_root{this, "m_root"};
    Ref<Node> m_poolParent;
};
