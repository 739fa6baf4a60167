// fontconfig, which cairo uses to find fonts, keeps its configuration until the process
// ends; LeakSanitizer would report it at exit in sanitizer builds. Only its allocations are
// excused, so leaks of our own still fail the run.
// Visible, so the sanitizer runtime finds it (the build hides symbols by default).
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
