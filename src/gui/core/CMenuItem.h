// One entry of an option menu. A title of "-" makes a separator, which cannot be chosen.
#pragma once

#include <string>

namespace jrq {

class CMenuItem {
public:
    explicit CMenuItem(const char* itemTitle) : title(itemTitle ? itemTitle : "") {}

    const char* getTitle() const { return title.c_str(); }
    void setTitle(const char* newTitle) { title = newTitle ? newTitle : ""; }
    bool isSeparator() const { return title == "-"; }
    bool isEnabled() const { return enabled && !isSeparator(); }
    void setEnabled(bool state) { enabled = state; }

private:
    std::string title;
    bool enabled = true;
};

} // namespace jrq
