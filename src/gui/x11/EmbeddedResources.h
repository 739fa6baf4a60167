// The pictures a Linux plug-in module carries, as jrq_add_resources embedded them: the
// module's generated source defines this function.
#pragma once

namespace jrq {

class CResourceProvider;

// The provider over the module's own PNGs; lives as long as the module.
CResourceProvider* embeddedResourceProvider();

} // namespace jrq
