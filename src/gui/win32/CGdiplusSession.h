// Keeps GDI+ running while someone draws or decodes with it. GDI+ must not be started
// from DllMain (it creates a thread and takes the loader lock), so each editor window and
// each decode holds a session; the first one starts GDI+ and the last one stops it.
#pragma once

namespace jrq {

class CGdiplusSession {
public:
    CGdiplusSession();
    ~CGdiplusSession();
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;

    // False when GDI+ could not be started; nothing may be drawn then.
    bool isRunning() const { return running; }

private:
    bool running = false;
};

} // namespace jrq
