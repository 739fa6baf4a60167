// Reference counting shared by bitmaps and views: whoever keeps an object calls remember(),
// whoever lets it go calls forget(); the last forget() deletes it. A new object starts with
// one reference, held by its creator.
#pragma once

#include <cstdint>

namespace jrq {

class CBaseObject {
public:
    CBaseObject() = default;
    virtual ~CBaseObject() = default;

    // A copy is a new object with its own single reference.
    CBaseObject(const CBaseObject&) {}
    CBaseObject& operator=(const CBaseObject&) = delete;

    void remember() { ++referenceCount; }
    void forget()
    {
        if (--referenceCount == 0)
            delete this;
    }
    int32_t getNbReference() const { return referenceCount; }

private:
    int32_t referenceCount = 1;
};

// Holds a reference for a scope: keeps an object alive through a call that may release it
// (a view that removes itself from its container while handling an event).
class CBaseObjectGuard {
public:
    explicit CBaseObjectGuard(CBaseObject* guarded) : object(guarded) { object->remember(); }
    ~CBaseObjectGuard() { object->forget(); }
    CBaseObjectGuard(const CBaseObjectGuard&) = delete;
    CBaseObjectGuard& operator=(const CBaseObjectGuard&) = delete;

private:
    CBaseObject* object;
};

} // namespace jrq
