#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A stored text or container, which the save can also hold as "none". None reads as empty and ends once something
/// is put in, so game code uses it as the plain type and only the save tells the two apart.
template <class T>
class Nullable : public T {
public:
    using T::T;
    Nullable() = default;
    Nullable(T value) : T(std::move(value)) {}

    static Nullable None()
    {
        Nullable none;
        none.m_isNone = true;
        return none;
    }

    bool IsNone() const { return m_isNone && this->begin() == this->end(); }

    /// The value itself, which from now on is empty rather than none.
    T& Ensure()
    {
        m_isNone = false;
        return *this;
    }

private:
    bool m_isNone = false;
};

/// Stored as an array, where a plain vector is stored as a list.
template <class T>
struct StoredArray : std::vector<T> {
    using std::vector<T>::vector;
};

/// Records are shared between the save and whatever shows them. A list never holds a null record.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

template <class Record>
using SavedList = Nullable<RecordList<Record>>;
using SavedString = Nullable<std::string>;
