#include "frame/windows/ChildWindowHost.h"

namespace {

ChildWindowHost *loaded = nullptr;

} // namespace

ChildWindowHost *ChildWindowHost::Loaded()
{
    return loaded;
}

void ChildWindowHost::SetLoaded(ChildWindowHost *host)
{
    loaded = host;
}
