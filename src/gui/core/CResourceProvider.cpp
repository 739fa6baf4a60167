#include "gui/core/CResourceProvider.h"

namespace jrq {

namespace {
// Only the user-interface thread creates bitmaps, so a plain pointer serves.
CResourceProvider* installedProvider = nullptr;
} // namespace

CResourceProvider* CResourceProvider::getInstalled()
{
    return installedProvider;
}

void CResourceProvider::install(CResourceProvider* provider)
{
    installedProvider = provider;
}

} // namespace jrq
