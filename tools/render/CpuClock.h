// CPU time of the calling thread: what a render costs, whatever else the machine does.
#pragma once

namespace jrq::render {

double threadCpuSeconds();

} // namespace jrq::render
