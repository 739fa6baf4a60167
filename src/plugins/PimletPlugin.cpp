#include "engines/pimlet/Pimlet.h"
#include "shell/PluginFactory.h"

JRQ_DECLARE_EFFECT(jrq::Pimlet)
