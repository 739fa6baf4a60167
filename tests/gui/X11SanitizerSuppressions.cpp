// The real-window tests' leak exceptions. fontconfig keeps its configuration until the
// process ends (as in the other drawing tests). cairo's X11 back end keeps a few small
// blocks per X connection from its first copy to a window (its shared-memory upload
// state) that closing the connection and finishing cairo's device do not free; only
// allocations made under the window's paint are excused, where our own cairo objects are
// all held by owning handles. Once the host has unloaded the plug-in its frames have no
// names left, so allocations made inside cairo itself are excused as well.
// Visible, so the sanitizer runtime finds it (the build hides symbols by default).
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:jrq::CX11Frame::paint\n"
           "leak:libcairo.so\n";
}
